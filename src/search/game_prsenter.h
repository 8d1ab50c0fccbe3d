#pragma once
// The play logic of one Search game: generates the grid, turns cell touches into a straight
// selection, judges the selection at the release, reveals words bought as hints and runs the win.
// One per game screen, which it drives through GameView.
//
// A release judges what the selection text shows: after a press without any move that is the one
// pressed letter (every press starts a fresh selection), so a tap never finds a word.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/device/analytics.h"
#include "search/game_generator.h"
#include "search/game_view.h"
#include "search/point.h"

class CharView;

class GamePrsenter {
public:
    static constexpr const char* kPlayedSearchKey = "PlayedSearch";
    static constexpr const char* kPlayedSearchValue = "hasPlayedSearch";
    static constexpr const char* kPlayedEvent = "[Game]serchPlayed";
    static constexpr const char* kWinEvent = "[Game]serchWin";

    explicit GamePrsenter(GameView& uiGame);
    ~GamePrsenter();
    GamePrsenter(const GamePrsenter&) = delete;
    GamePrsenter& operator=(const GamePrsenter&) = delete;

    // Generates the grid of the puzzle in SerchData and shows the game; a puzzle that cannot be
    // read is logged and leaves a board that takes no touches.
    void init();

    void TouchDown(Point point);
    void TouchMove(Point point);
    void TouchUp();
    // Reveals a remaining answer bought in the hint panel, then takes one hint from the balance.
    void OnHintItemClick(const std::string& answer);
    void onGameResume();
    void autoWin();
    void AutoAnswerTest();

    const std::vector<std::string>& AnswerWords() const { return gameGenerator.AnswerWords; }
    bool isWin() const { return gameGenerator.AnswerWords.empty(); }
    const GameGenerator& generator() const { return gameGenerator; }

private:
    // Shows `answer` as found, as a hint does, and wins when it was the last; false when it is no
    // remaining answer or no game runs. A copy: the caller's text may be the list entry it erases.
    bool revealAnswer(std::string answer);
    void onGameWin();
    void clearSelection();
    static void logEvent(const std::string& name, const engine::EventParameters& parameters);

    GameView& uiGame;
    GameGenerator gameGenerator;
    Point startPoint;
    Point lastTouchPoint;
    Point lastTargetPoint;
    int currentDirection = 0;
    std::vector<engine::Handle<CharView>> movingCharViews;
    std::string movingCharsBuilder;
    std::string movingChars;
    int bestTime = 0;
    engine::EventParameters flurrDic;
    // A game is on: the grid was made and the win has not run yet.
    bool playing_ = false;
    // The current touch began on a cell; moves of a touch that did not are not a selection.
    bool pressed_ = false;
};
