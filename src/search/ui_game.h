#pragma once
// The Search game screen ("Game_Sea"): sizes the level from the pack and puzzle being played,
// finds its labels and containers in the scene, and shows everything the presenter plays: the
// letter cells, the words to find, the clock and best time, the found count, the selection text
// and its animations, each found word's colour, the win. It also owns the hint, shop and pause
// buttons and the back key.
//
// [SECTION] scene start and level size
// [SECTION] clock
// [SECTION] what the presenter shows
// [SECTION] buttons, hints and the back key

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "search/game_prsenter.h"
#include "search/game_view.h"

class LineBoard;

class UIGame : public engine::Component, public GameView {
    ENGINE_COMPONENT("UIGame", "UIGame")

public:
    static constexpr int kMaxNum = 11;
    static constexpr const char* kFinishDialog = "Search/Finish_Sea";
    static constexpr const char* kPauseDialog = "Search/Pause_Sea";
    static constexpr const char* kHintDialog = "Search/HintPanel_Sea";
    static constexpr const char* kShopDialog = "Search/Shop_Sea";

    // The running game screen; none between scenes.
    static inline engine::Handle<UIGame> Instance;
    // When the win dialog last showed an interstitial, in Unix seconds (0: never).
    static inline std::int64_t Adt = 0;

    // --- scene data
    engine::Handle<engine::Object> zhepanl;
    // Template paths of a letter cell (label, box collider, CharView) and of a word-list entry.
    std::string charViewTemplate;
    std::string answerWordTemplate;
    // Shows the hint balance's text (jinbi keeps it; the label is the screen's).
    engine::Handle<engine::Text> hintLabel;

    // --- play state
    std::unique_ptr<GamePrsenter> gamePrsenter;
    int gameTime = 0;
    std::array<std::array<engine::Handle<CharView>, kMaxNum>, kMaxNum> charViewArray{};
    std::vector<engine::Handle<engine::Text>> answerWordsTextList;
    int fillColorIndex = 0;
    engine::Color foundTextColor;

    // The level size of a pack and puzzle: cells per side, words to place, the cell side and the
    // width of the lines (both in the board's units).
    struct LevelData {
        int num;
        int needToFound;
        float cell;
        float line;
    };
    static LevelData levelDataOf(int groupIndex, int childIndex);
    // "mm:ss"; a best time of 0 or less shows "—".
    static std::string formatTime(int seconds);
    static std::string formatBestTime(int seconds);

    // The presenter's init once more.
    void initData();
    // The answers still to find, for the hint panel.
    const std::vector<std::string>& AnswerWords() const;
    // A remaining word chosen in the hint panel: revealed and paid with one hint.
    void OnHintItemClick(const std::string& answer);

    void OnHintBtnClick();
    void OnShopBtnClick();
    void OnPauseBtnClick();
    // Test controls.
    void autoAnswer();
    void autoWin();

    // --- GameView
    void startGameTiming() override;
    int stopGameTiming() override;
    void addWords(const CharGrid& grid) override;
    void showAnswerWords(const std::vector<std::string>& answers) override;
    void showWordFound(int found, int total) override;
    void showBestTime(int seconds) override;
    void showMovingChars(const std::string& text) override;
    void UpdateTouchDownChar(const CharView& view) override;
    void UpdateGameBoardLine(const CharView& startView, const CharView& endView,
                             int direction) override;
    void UpdateGameBoardAnswer(const CharView& startView, const CharView& endView,
                               int direction) override;
    void updateGameBoard() override;
    void UpdateWordFound(int total, int found, const std::string& word) override;
    void updateMovingChars(bool isAnswer) override;
    void PlayCoin() override;
    void showWinView(int gameTime, int bestTime) override;
    CharView* GetCharView(Point point) override;

    // The colour the next found word gets.
    engine::Color currentColor() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void SetLevelData();
    void initViews();
    void updateGameTime();
    void OnRewardFinish();
    // Stops the selection text's animations and puts its container back as the scene had it.
    void resetMovingChars();
    engine::Routine shakeMovingChars();
    engine::Routine openWinDialog();

    int num_ = kMaxNum;
    engine::Handle<engine::Object> gameBoard_;
    engine::Handle<LineBoard> lineBoard_;
    engine::Handle<engine::Text> timeText_;
    engine::Handle<engine::Text> bestTimeText_;
    engine::Handle<engine::Text> movingChars_;
    engine::Handle<engine::Object> movingCharsBox_;
    engine::Handle<engine::Graphic> movingCharsBg_;
    engine::Handle<engine::Text> wordFound_;
    engine::Handle<engine::Object> targetWords_;
    engine::Handle<engine::Text> wordUp_;
    engine::Handle<engine::Object> answerWordsContainer_;
    engine::Handle<engine::Object> shop_;
    engine::Vec3 movingCharsHome_{};
    engine::Vec3 wordUpHome_{};
    std::string hintShown_;
    bool flying_ = false;
};
