#pragma once
// What the Search play presenter needs of its game screen: everything the player sees of a game
// goes through these operations, so the presenter holds no widget of its own.

#include <string>
#include <vector>

#include "search/game_generator.h"
#include "search/point.h"

class CharView;

class GameView {
public:
    virtual ~GameView() = default;

    // The clock: starting ticks at once and then every second; stopping returns the seconds.
    virtual void startGameTiming() = 0;
    virtual int stopGameTiming() = 0;

    // One letter cell per grid cell, rows outer, columns inner.
    virtual void addWords(const CharGrid& grid) = 0;
    virtual void showAnswerWords(const std::vector<std::string>& answers) = 0;
    virtual void showWordFound(int found, int total) = 0;
    virtual void showBestTime(int seconds) = 0;
    // The letters of the current selection.
    virtual void showMovingChars(const std::string& text) = 0;

    // The line board, in the colour of the next found word: the selection dot, the selection
    // line, the lasting line of a found word (which moves on to the next colour), and hiding the
    // selection line.
    virtual void UpdateTouchDownChar(const CharView& view) = 0;
    virtual void UpdateGameBoardLine(const CharView& startView, const CharView& endView,
                                     int direction) = 0;
    virtual void UpdateGameBoardAnswer(const CharView& startView, const CharView& endView,
                                       int direction) = 0;
    virtual void updateGameBoard() = 0;

    virtual void UpdateWordFound(int total, int found, const std::string& word) = 0;
    // The selection text's success animation after a found word, else its shake.
    virtual void updateMovingChars(bool isAnswer) = 0;
    virtual void PlayCoin() = 0;
    virtual void showWinView(int gameTime, int bestTime) = 0;

    // The cell at a grid point; null outside the grid.
    virtual CharView* GetCharView(Point point) = 0;
};
