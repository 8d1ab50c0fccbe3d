/*
 * Runs one game from the grid to the win. init generates the grid and sets playing_, which gates
 * touches, hints and the win. In a drag, TouchDown fixes the start cell, TouchMove rebuilds the
 * selected cells and their text, and TouchUp compares that text with the answers left. Hints and
 * the test control go through revealAnswer instead. Both paths remove the word from AnswerWords,
 * and the game is won once that list is empty.
 */
#include "search/game_prsenter.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/startup/game_data.h"
#include "frame/state/device_link.h"
#include "search/char_line.h"
#include "search/char_view.h"
#include "search/direction.h"
#include "search/model/user_setting_model.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"
#include "search/target_point_model.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"

namespace {

// The name becomes part of an analytics key. A value outside the listed cases falls through to
// "English".
const char* languageName(PuzzleLanguage language) {
    switch (language) {
        case PuzzleLanguage::English: return "English";
        case PuzzleLanguage::French: return "French";
        case PuzzleLanguage::Korean: return "Korean";
        case PuzzleLanguage::German: return "German";
        case PuzzleLanguage::Spain: return "Spain";
        case PuzzleLanguage::Portuguesa: return "Portuguesa";
    }
    return "English";
}

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

}  // namespace

GamePrsenter::GamePrsenter(GameView& view) : uiGame(view) {}

GamePrsenter::~GamePrsenter() {
    // Clears the shared pointer only while it refers to this presenter, so one that already points
    // to another presenter stays.
    if (CharView::Gamp == this) CharView::Gamp = nullptr;
}

// [SECTION] the game

void GamePrsenter::init() {
    // Stays false until the grid exists, so both early returns below leave touches, hints and the
    // win without effect.
    playing_ = false;
    const UserSettingModel* settings = UserSettingModel::Instance();
    const PuzzleLanguage language =
        settings ? settings->CurrentPuzzleLanguage() : PuzzleLanguage::English;
    GameGenerator::init(language);

    const int group = SerchData::GroupIndex;
    const int child = SerchData::ChildIndex;
    ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance();
    if (!store) {
        engine::log::error("GamePrsenter: no puzzle store; no game is started");
        return;
    }
    // Replacing the generator drops the last game's results but not the alphabet chosen above,
    // which is static.
    gameGenerator = GameGenerator();
    try {
        gameGenerator.GenerateGameWords(store->GetPuzzles(group, child));
        bestTime = store->GetBestTime(group, child);
    } catch (const std::exception& e) {
        engine::log::error("GamePrsenter: no puzzle " + std::to_string(child) + " in pack " +
                           std::to_string(group) + " (" + e.what() + "); no game is started");
        return;
    }
    playing_ = true;

    uiGame.startGameTiming();
    uiGame.addWords(gameGenerator.GameChars);
    uiGame.showAnswerWords(gameGenerator.AnswerWords);
    uiGame.showWordFound(0, gameGenerator.TotalWordCount());
    uiGame.showBestTime(bestTime);
    SerchData::Lanuch();

    // Kept as a member because the win event sends the same parameters: pack 2, puzzle 5 in
    // English gives "English-2" with "5".
    flurrDic = {
        {std::string(languageName(language)) + "-" + std::to_string(group), std::to_string(child)}};
    logEvent(kPlayedEvent, flurrDic);
}

void GamePrsenter::onGameResume() {
    // After a win, or when no grid was made, resuming must not start the clock again.
    if (playing_) uiGame.startGameTiming();
}

void GamePrsenter::onGameWin() {
    if (!playing_) return;
    // Once: a late release or hint must not count, save or report the game again.
    playing_ = false;
    const int gameTime = uiGame.stopGameTiming();

    auto& store = prefs();
    // Written once, at the first win with a puzzle index of 4 or more; later wins find the key
    // present.
    if (!store.hasKey(kPlayedSearchKey) && SerchData::ChildIndex > 3)
        store.setString(kPlayedSearchKey, kPlayedSearchValue);
    ReadPuzzle_Sea* puzzles = ReadPuzzle_Sea::Instance();
    // A best time of 0 counts as none yet. Otherwise only a shorter time is saved: against 90, 89
    // is stored and 90 is not.
    if (puzzles && (bestTime == 0 || gameTime < bestTime))
        puzzles->saveBestTime(SerchData::GroupIndex, SerchData::ChildIndex, gameTime);

    GameData::CompleteLevelCount(GameData::CompleteLevelCount() + 1);
    if (puzzles) FlurryManager::AdjustReport(puzzles->GetLevel());

    // bestTime still holds the value read in init, so the win view gets the previous best even
    // when a new one was just saved.
    uiGame.showWinView(gameTime, bestTime);
    SerchData::AddWinCount();
    logEvent(kWinEvent, flurrDic);
}

void GamePrsenter::autoWin() {
    // Works with answers still left, since the win checks playing_ and not the word list.
    onGameWin();
}

void GamePrsenter::AutoAnswerTest() {
    // A test control: the answer shows as a hint would show it, and no hint is taken.
    if (!gameGenerator.AnswerWords.empty()) revealAnswer(gameGenerator.AnswerWords.front());
}

// [SECTION] touches

void GamePrsenter::TouchDown(Point point) {
    if (!playing_) return;
    CharView* view = uiGame.GetCharView(point);
    if (!view) return;
    clearSelection();
    pressed_ = true;
    // Every press starts afresh, so nothing of the last drag filters or judges this one.
    startPoint = point;
    lastTouchPoint = point;
    lastTargetPoint = point;
    currentDirection = 0;
    movingChars = view->getChar();
    movingCharsBuilder.clear();

    view->showSelectedState();
    // The selection holds handles rather than plain pointers, and each later use checks for null
    // before touching the cell.
    movingCharViews.emplace_back(view);
    uiGame.UpdateTouchDownChar(*view);
    uiGame.showMovingChars(movingChars);
}

void GamePrsenter::TouchMove(Point point) {
    if (!playing_ || !pressed_) return;
    if (point == lastTouchPoint) return;
    lastTouchPoint = point;

    const Point target = TargetPointModel::GetTargetPoint(startPoint, point);
    const int last = gameGenerator.GameChars.size() - 1;
    // last is the highest row and column, 10 in a grid of 11. A target outside the grid or the
    // same as before leaves the selection as it is.
    if (target.x < 0 || target.y < 0 || target.x > last || target.y > last ||
        target == lastTargetPoint)
        return;
    lastTargetPoint = target;
    const int direction = Direction::getDirection(startPoint, target);
    // A target on the start cell or off the eight lines has no direction; the cells selected so
    // far stay selected.
    if (direction == 0) return;

    // The whole run is rebuilt on each new target, because it may be shorter than the last one or
    // point another way. The old cells have to be reset first, or they would stay highlighted.
    clearSelection();
    currentDirection = direction;
    auto run = CharLine::newInstance(startPoint, target, direction);
    while (run->MoveNext()) {
        CharView* view = uiGame.GetCharView(run->Current());
        if (!view) continue;
        view->showSelectedState();
        movingCharViews.emplace_back(view);
        // Letters are added in the order the run is walked, so a word dragged from its last letter
        // to its first reads backwards and does not match as that word.
        movingCharsBuilder += view->getChar();
    }
    movingChars = movingCharsBuilder;
    uiGame.showMovingChars(movingChars);
    CharView* first = uiGame.GetCharView(startPoint);
    CharView* end = uiGame.GetCharView(target);
    if (first && end) uiGame.UpdateGameBoardLine(*first, *end, direction);
    movingCharsBuilder.clear();
}

void GamePrsenter::TouchUp() {
    pressed_ = false;
    if (!playing_) return;
    bool isAnswer = false;
    CharView* first = movingCharViews.empty() ? nullptr : movingCharViews.front().get();
    CharView* last = movingCharViews.empty() ? nullptr : movingCharViews.back().get();
    // Without a selection, as on a release that follows no press, there is nothing to judge and no
    // line to draw.
    if (first && last) {
        auto& answers = gameGenerator.AnswerWords;
        auto match = std::find_if(answers.begin(), answers.end(), [this](const std::string& w) {
            // Ignores case, so the spelling in the puzzle's word list need not match the grid's
            // capitals.
            return engine::culture::equalsOrdinalIgnoreCase(w, movingChars);
        });
        if (match != answers.end()) {
            // Copied because the erase invalidates match. The erase comes before the update, as
            // the found count is the total less the words left: 8 placed and 6 left give 2.
            const std::string word = *match;
            answers.erase(match);
            uiGame.UpdateWordFound(gameGenerator.TotalWordCount(), gameGenerator.FoundWordCount(),
                                   word);
            uiGame.PlayCoin();
            uiGame.UpdateGameBoardAnswer(*first, *last, currentDirection);
            isAnswer = true;
        }
    }
    if (!isAnswer) uiGame.updateGameBoard();
    uiGame.updateMovingChars(isAnswer);
    for (auto& handle : movingCharViews) {
        CharView* view = handle.get();
        if (!view) continue;
        if (isAnswer)
            view->setAnswerChar();
        else
            view->restoreStillState();
    }
    // The handles are dropped once each cell has its final state; otherwise the next press would
    // reset found cells through clearSelection.
    movingCharViews.clear();
    if (isWin()) onGameWin();
    movingCharsBuilder.clear();
}

void GamePrsenter::clearSelection() {
    for (auto& handle : movingCharViews)
        if (CharView* view = handle.get()) view->restoreStillState();
    movingCharViews.clear();
}

// [SECTION] hints

void GamePrsenter::OnHintItemClick(const std::string& answer) {
    // A reveal that fails costs nothing. When the last word is revealed, the win has already run
    // by the time the hint is deducted.
    if (!revealAnswer(answer)) return;
    if (jinbi* balance = jinbi::single.get())
        balance->Setcoin(-1);
    else
        engine::log::error("GamePrsenter: no hint balance on this screen; the hint was not taken");
}

bool GamePrsenter::revealAnswer(std::string answer) {
    if (!playing_) return false;
    auto& answers = gameGenerator.AnswerWords;
    auto remaining = std::find(answers.begin(), answers.end(), answer);
    // The position map keeps words that were already found, so a position alone does not show that
    // the answer is still open; the list has to contain it too.
    const auto position = gameGenerator.GetAnswerPosition(answer);
    if (remaining == answers.end() || !position) {
        engine::log::warning("GamePrsenter: \"" + answer +
                             "\" is no remaining answer; no hint is taken");
        return false;
    }
    const Point start{(*position)[0], (*position)[1]};
    const Point end{(*position)[2], (*position)[3]};
    // Worked out from the end cells, because the generator does not record its direction and
    // numbers its directions differently.
    const int direction = Direction::getDirection(start, end);
    answers.erase(remaining);

    if (auto run = CharLine::newInstance(start, end, direction))
        while (run->MoveNext())
            if (CharView* view = uiGame.GetCharView(run->Current())) view->setAnswerChar();
    CharView* first = uiGame.GetCharView(start);
    CharView* last = uiGame.GetCharView(end);
    uiGame.UpdateWordFound(gameGenerator.TotalWordCount(), gameGenerator.FoundWordCount(), answer);
    if (first && last) uiGame.UpdateGameBoardAnswer(*first, *last, direction);
    uiGame.updateMovingChars(true);
    uiGame.PlayCoin();
    if (isWin()) onGameWin();
    return true;
}

void GamePrsenter::logEvent(const std::string& name, const engine::EventParameters& parameters) {
    // Without device services the event is dropped and the game goes on.
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
}
