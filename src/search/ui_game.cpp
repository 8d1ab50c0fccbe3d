/*
 * Shows one level and passes input on to its presenter. start() sizes the level, finds the scene
 * objects and only then initialises the presenter, which draws through the GameView methods here.
 * A lifted finger goes from the line board to the presenter, whose results return as lines,
 * selection text, counts and word colours. The selection box, the lines and the rising word share
 * the colour at fillColorIndex, which UpdateGameBoardAnswer moves on. Scene objects are held by
 * handle and tested at each use, so a missing label costs only its own display.
 */
#include "search/ui_game.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/events/event_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "frame/util/time_check.h"
#include "search/char_view.h"
#include "search/game_generator.h"
#include "search/line_board.h"
#include "search/serch_data.h"
#include "search/ui_color.h"
#include "services/ad.h"
#include "services/jinbi.h"
#include "services/shangcheng.h"

namespace {

constexpr const char* kClockKey = "updateGameTime";
constexpr float kWordUpHeight = 300;
constexpr float kWordUpSeconds = 1;
constexpr float kFoundScale = 1.1f;
constexpr float kFoundSeconds = 1;

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void playSound(int clip) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(clip);
}

// Accepts null and then gives an empty handle, so the result of a scene lookup can be passed in
// untested.
template <typename T>
engine::Handle<T> componentOf(engine::Object* o) {
    return engine::Handle<T>(o ? o->getComponent<T>() : nullptr);
}

}  // namespace

// [SECTION] scene start and level size

UIGame::LevelData UIGame::levelDataOf(int groupIndex, int childIndex) {
    // Each row's cell side is 1000 divided by its cells per side, so the board spans 1000 units at
    // each size. The largest side, 11, equals kMaxNum, the bound of charViewArray; a bigger level
    // needs that constant raised too.
    if (groupIndex >= 1 || childIndex >= 30) return {11, 8, 1000.f / 11, 60};
    if (childIndex >= 20) return {9, 7, 1000.f / 9, 70};
    if (childIndex >= 10) return {8, 6, 1000.f / 8, 85};
    if (childIndex >= 3) return {6, 6, 1000.f / 6, 100};
    // The first three puzzles grow by one word each: childIndex 0 gives 3 words, 1 gives 4 and 2
    // gives 5. A negative index counts as 0.
    return {6, childIndex <= 0 ? 3 : childIndex + 3, 1000.f / 6, 100};
}

// Minutes do not roll over into hours: 125 seconds give "02:05" and 3600 give "60:00".
std::string UIGame::formatTime(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string UIGame::formatBestTime(int seconds) {
    return seconds <= 0 ? "\xE2\x80\x94" : formatTime(seconds);
}

void UIGame::awake() {
    foundTextColor = engine::Color::bytes(0x6c, 0x75, 0x7e);
    // The listener is identified by this object and method together, so onDestroy has to pass the
    // same pair to remove it.
    EventManager::StartListening("RewardFinish", EventCallback(this, &UIGame::OnRewardFinish));
}

void UIGame::start() {
    Instance = this;
    ShareClass::scen = "serchGame";
    DialogManager::MaskPanel(zhepanl.get());
    DialogAnimationTool::zhepanl = zhepanl;
    gamePrsenter = std::make_unique<GamePrsenter>(*this);
    CharView::Gamp = gamePrsenter.get();
    // The order matters from here on: initViews reads the cell size and num_ that SetLevelData
    // stores, and the presenter's init needs the views that initViews finds.
    SetLevelData();
    initViews();
    gamePrsenter->init();
    RtUtil::popupDialog();
    // updateGameTime skips its tick while this flag is set, so a value left over from earlier
    // would keep the clock still.
    ShareClass::Pause = false;
    // So that no dialog's first showing costs more than a later one.
    DialogManager::MakeAhead({kPauseDialog, kHintDialog, Shangcheng::Name()});
    TimeCheck::TimeStop("Game");
}

void UIGame::onDestroy() {
    EventManager::StopListening("RewardFinish", EventCallback(this, &UIGame::OnRewardFinish));
    // Cleared only while it still points here, so a newer game screen that has already registered
    // itself is not lost.
    if (Instance.get() == this) Instance = nullptr;
    gamePrsenter.reset();
}

// The sizes go into static members of the generator, the line board and the cells, so they must be
// set before any of those build or draw something for this level.
void UIGame::SetLevelData() {
    const LevelData level = levelDataOf(SerchData::GroupIndex, SerchData::ChildIndex);
    num_ = level.num;
    GameGenerator::NUM = level.num;
    GameGenerator::NEED_TO_FOUND = level.needToFound;
    LineBoard::charSize = level.cell;
    CharView::size = level.cell;
    LineBoard::lineWidth = level.line;
}

void UIGame::initViews() {
    engine::World& w = world();
    const float cell = CharView::size;
    gameBoard_ = w.findWithTag("gameBoard");
    if (engine::Object* board = gameBoard_.get()) {
        if (auto* grid = board->getComponent<engine::GridLayoutGroup>()) {
            grid->setCellSize({cell, cell});
            grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            // The column count has to match the generated grid's side, or the letters would wrap
            // at the wrong place.
            grid->setConstraintCount(num_);
        }
    }
    lineBoard_ = componentOf<LineBoard>(w.findWithTag("lineBoard"));
    if (LineBoard* lines = lineBoard_.get()) {
        // The listener holds a handle instead of the bare pointer, so a touch reported after this
        // screen is gone does nothing.
        engine::Handle<UIGame> self(this);
        lines->setTouchListener([self] {
            if (UIGame* game = self.get(); game && game->gamePrsenter)
                game->gamePrsenter->TouchUp();
        });
    }
    timeText_ = componentOf<engine::Text>(w.find("gameView/gameTool/gameToolInfo/time"));
    bestTimeText_ = componentOf<engine::Text>(w.find("gameView/gameTool/bestTimeInfo/time"));
    movingChars_ = componentOf<engine::Text>(w.findWithTag("movingChars"));
    if (engine::Text* text = movingChars_.get(); text && text->object().parent()) {
        engine::Object* box = text->object().parent();
        movingCharsBox_ = box;
        movingCharsBg_ = componentOf<engine::Graphic>(box);
        // The resting place is read once, before any animation has moved the box; resetMovingChars
        // returns to it after a shake or growth was cut short.
        movingCharsHome_ = box->localPosition();
        box->setActive(false);
    }
    wordFound_ = componentOf<engine::Text>(w.find("gameView/gameTool/wordFoundInfo/wordFound"));
    targetWords_ = w.find("gameView/gameBottom/targetWords");
    if (engine::Object* words = targetWords_.get()) {
        if (auto* grid = words->getComponent<engine::GridLayoutGroup>()) {
            // The area is divided into three columns and three rows: 600 by 300 units give cells
            // of 200 by 100.
            const engine::Vec2 size = engine::RectTransform::of(*words).size();
            grid->setCellSize({size.x / 3, size.y / 3});
        }
    }
    if (engine::Object* container = w.findWithTag("gameContainer"))
        wordUp_ = componentOf<engine::Text>(container->find("wordUp"));
    if (engine::Text* up = wordUp_.get()) wordUpHome_ = up->object().localPosition();
    answerWordsContainer_ = w.findWithTag("answerWordsContainer");
    shop_ = w.find("gameView/gameBottom/Shop");
    // Only these four are reported when absent; the other lookups may fail silently, and what they
    // show is then left out.
    for (const auto& [handle, what] :
         {std::pair<bool, const char*>{gameBoard_.get() != nullptr, "gameBoard"},
          {lineBoard_.get() != nullptr, "lineBoard"},
          {movingChars_.get() != nullptr, "movingChars"},
          {answerWordsContainer_.get() != nullptr, "answerWordsContainer"}})
        if (!handle) engine::log::error("UIGame: the scene has no " + std::string(what));
}

void UIGame::initData() {
    if (gamePrsenter) gamePrsenter->init();
}

// [SECTION] clock

void UIGame::startGameTiming() {
    engine::Handle<UIGame> self(this);
    // The first tick is due without delay and the next ones a second apart. The count itself is
    // not reset, so starting again after a stop carries on from the old time.
    invokeRepeating(kClockKey, 0, 1, [self] {
        if (UIGame* game = self.get()) game->updateGameTime();
    });
}

// Returns the seconds counted so far and leaves them in place.
int UIGame::stopGameTiming() {
    cancelInvoke(kClockKey);
    return gameTime;
}

void UIGame::updateGameTime() {
    if (ShareClass::Pause) return;
    ++gameTime;
    if (engine::Text* text = timeText_.get()) text->setText(formatTime(gameTime));
}

void UIGame::showBestTime(int seconds) {
    if (engine::Text* text = bestTimeText_.get()) text->setText(formatBestTime(seconds));
}

// [SECTION] what the presenter shows

engine::Color UIGame::currentColor() const {
    // The index needs no range test here, because it starts at 0 and UpdateGameBoardAnswer wraps
    // it at the palette's size.
    return UIColor::answerColors[static_cast<std::size_t>(fillColorIndex)];
}

void UIGame::addWords(const CharGrid& grid) {
    engine::Object* board = gameBoard_.get();
    if (!board) return;
    // The y index runs fastest and the layout group places children in the order they are made, so
    // swapping the loops would transpose the board. The kMaxNum limits keep a larger grid from
    // writing past charViewArray.
    for (int x = 0; x < grid.size() && x < kMaxNum; ++x)
        for (int y = 0; y < grid.size() && y < kMaxNum; ++y) {
            engine::Object* made = world().instantiate(charViewTemplate, board);
            auto* view = made ? made->getComponent<CharView>() : nullptr;
            if (!view) {
                engine::log::error("UIGame: the letter-cell template " + charViewTemplate +
                                   " makes no CharView");
                // The same template serves all cells, so the first failure ends the loop instead
                // of logging once per cell.
                return;
            }
            // Stored under the same x and y that view->init receives, so GetCharView finds the
            // cell by the point it was given.
            charViewArray[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = view;
            engine::Text* letter = view->text.get();
            if (!letter) letter = made->getComponentInChildren<engine::Text>();
            if (letter) letter->setText(grid.text(x, y));
            view->init(x, y);
        }
}

void UIGame::showAnswerWords(const std::vector<std::string>& answers) {
    engine::Object* container = answerWordsContainer_.get();
    if (!container) return;
    answerWordsTextList.clear();
    for (const std::string& answer : answers) {
        engine::Object* made = world().instantiate(answerWordTemplate, container);
        engine::Text* label = made ? made->getComponentInChildren<engine::Text>() : nullptr;
        // An entry without a label is left out, so positions in this list need not match those in
        // answers; UpdateWordFound looks words up by their text.
        if (!label) continue;
        label->setText(answer);
        answerWordsTextList.emplace_back(label);
    }
    // After the words, so it takes the next free cell of the list.
    if (engine::Object* shop = shop_.get()) shop->setParent(container, false);
}

void UIGame::showWordFound(int found, int total) {
    if (engine::Text* text = wordFound_.get())
        text->setText(std::to_string(found) + "/" + std::to_string(total));
}

void UIGame::showMovingChars(const std::string& text) {
    // Comes first because a shake still running from the previous selection would hide the box
    // again when it ends.
    resetMovingChars();
    if (engine::Text* label = movingChars_.get()) label->setText(text);
    if (engine::Graphic* bg = movingCharsBg_.get()) bg->setColor(currentColor());
    if (engine::Object* box = movingCharsBox_.get()) box->setActive(true);
}

void UIGame::resetMovingChars() {
    // The routine must stop before the tween is killed: it waits for the shake to become inactive,
    // so a kill alone would let it go on and hide the box.
    stopRoutine("shakeMovingChars");
    engine::Object* box = movingCharsBox_.get();
    if (!box) return;
    tweens().kill(box);
    box->setLocalScale({1, 1, 1});
    box->setLocalPosition(movingCharsHome_);
}

void UIGame::UpdateTouchDownChar(const CharView& view) {
    if (LineBoard* lines = lineBoard_.get()) lines->setTouchDownView(view, currentColor());
}

void UIGame::UpdateGameBoardLine(const CharView& startView, const CharView& endView,
                                 int direction) {
    if (LineBoard* lines = lineBoard_.get())
        lines->setTempLine(startView, endView, direction, currentColor());
}

void UIGame::UpdateGameBoardAnswer(const CharView& startView, const CharView& endView,
                                   int direction) {
    if (LineBoard* lines = lineBoard_.get())
        lines->addAnswer(startView, endView, direction, currentColor());
    // Moves on after the line has taken its colour. Whatever should match this word has to read
    // currentColor() before this step. The remainder brings the index back to 0 after the last
    // colour.
    fillColorIndex = (fillColorIndex + 1) % static_cast<int>(UIColor::answerColors.size());
}

void UIGame::updateGameBoard() {
    if (LineBoard* lines = lineBoard_.get()) lines->hideLine();
}

// Note the argument order: total comes before found here, while showWordFound takes found first.
void UIGame::UpdateWordFound(int total, int found, const std::string& word) {
    // The shown word replaces the selection (a hint shows a word nobody dragged); it keeps the
    // container as it is, whose success animation follows.
    if (engine::Text* label = movingChars_.get()) label->setText(word);
    if (engine::Graphic* bg = movingCharsBg_.get()) bg->setColor(currentColor());
    if (engine::Object* box = movingCharsBox_.get()) box->setActive(true);
    showWordFound(found, total);

    if (engine::Text* up = wordUp_.get()) {
        engine::Object& o = up->object();
        // A previous word may still be rising. Its tween is ended and the label put back first, so
        // that each flight starts from the same place.
        tweens().kill(&o);
        o.setLocalPosition(wordUpHome_);
        up->setText(word);
        up->setColor(currentColor());
        o.setActive(true);
        // The label may be destroyed during the flight, so the completion callback keeps a handle
        // and tests it.
        engine::Handle<engine::Object> flying(&o);
        const engine::Vec3 home = wordUpHome_;
        engine::tweenLocalMoveY(tweens(), o, kWordUpHeight, kWordUpSeconds)
            .onComplete([flying, home] {
                if (engine::Object* f = flying.get()) {
                    f->setActive(false);
                    f->setLocalPosition(home);
                }
            });
    }
    // Matches by exact text and stops at the first entry that fits.
    for (const auto& handle : answerWordsTextList)
        if (engine::Text* label = handle.get(); label && label->text() == word) {
            label->setColor(foundTextColor);
            break;
        }
}

// Both outcomes start from the resting pose. An answer grows the box to 1.1 times its size over a
// second, then snaps it back and leaves it visible; a wrong selection shakes the box and then
// hides it.
void UIGame::updateMovingChars(bool isAnswer) {
    engine::Object* box = movingCharsBox_.get();
    if (!box) return;
    resetMovingChars();
    if (isAnswer) {
        engine::Handle<engine::Object> held(box);
        const engine::Vec3 home = movingCharsHome_;
        engine::tweenScale(tweens(), *box, engine::Vec3{kFoundScale, kFoundScale, 1}, kFoundSeconds)
            .onComplete([held, home] {
                if (engine::Object* b = held.get()) {
                    b->setLocalScale({1, 1, 1});
                    b->setLocalPosition(home);
                }
            });
        return;
    }
    // Started under a name because resetMovingChars stops it by that name.
    startRoutine(shakeMovingChars(), "shakeMovingChars");
}

engine::Routine UIGame::shakeMovingChars() {
    engine::Object* box = movingCharsBox_.get();
    if (!box) co_return;
    engine::TweenRef shake =
        engine::shakePosition(tweens(), *box, 0.45f, engine::Vec3{90, 0, 0}, 25, 90, false, true);
    // True once the tween has finished or been killed, so the wait cannot outlast the shake.
    auto done = [shake] { return !shake.isActive(); };
    co_await engine::until(done);
    // Looked up again, since the box may have gone during the wait.
    if (engine::Object* b = movingCharsBox_.get()) {
        engine::RectTransform& rect = engine::RectTransform::of(*b);
        // Centres the box horizontally after the sideways shake and keeps its height.
        rect.setAnchoredPosition({0, rect.anchoredPosition().y});
        b->setActive(false);
    }
}

void UIGame::PlayCoin() {
    playSound(frame::kLetterSound);
}

void UIGame::showWinView(int time, int bestTime) {
    // Both times are stored before the dialog is requested, so they are in place when it opens.
    SerchData::GameTime = time;
    SerchData::BestTime = bestTime;
    startRoutine(openWinDialog(), "openWinDialog");
}

engine::Routine UIGame::openWinDialog() {
    // Lets the call that reported the win return before the dialog is shown.
    co_await engine::nextFrame();
    DialogManager::Show(kFinishDialog);
}

// Checks against the current level's side, not the array's: in a 6 by 6 level the point (6, 0)
// gives null although the array has room for it.
CharView* UIGame::GetCharView(Point point) {
    if (point.x < 0 || point.y < 0 || point.x >= num_ || point.y >= num_) return nullptr;
    return charViewArray[static_cast<std::size_t>(point.x)][static_cast<std::size_t>(point.y)]
        .get();
}

// [SECTION] buttons, hints and the back key

const std::vector<std::string>& UIGame::AnswerWords() const {
    // A static empty list, so that the returned reference stays valid when there is no presenter.
    static const std::vector<std::string> none;
    return gamePrsenter ? gamePrsenter->AnswerWords() : none;
}

void UIGame::OnHintItemClick(const std::string& answer) {
    if (gamePrsenter) gamePrsenter->OnHintItemClick(answer);
}

void UIGame::OnHintBtnClick() {
    playSound(frame::kClickSound);
    // A balance that was never saved reads as 0 and leads to the rewarded ad. The hint panel then
    // opens from OnRewardFinish instead of from here.
    if (engine::Engine::current()->prefs().getInt(jinbi::kBalanceKey, 0) <= 0) {
        if (AD* ad = AD::ad.get()) ad->ShowReward(RewardType::Hint_Sea);
        return;
    }
    DialogManager::Show(kHintDialog);
}

void UIGame::OnRewardFinish() {
    // The event does not say which reward finished, so the type is checked to keep other rewards
    // from opening the hint panel.
    if (AD::rewardType == RewardType::Hint_Sea) DialogManager::Show(kHintDialog);
}

void UIGame::OnShopBtnClick() {
    playSound(frame::kClickSound);
    DialogManager::Show(kShopDialog);
}

void UIGame::OnPauseBtnClick() {
    DialogManager::Show(kPauseDialog);
}

void UIGame::autoAnswer() {
    // The presenter's test reveal takes no hint, so there is none to give back.
    if (gamePrsenter) gamePrsenter->AutoAnswerTest();
}

void UIGame::autoWin() {
    if (gamePrsenter) gamePrsenter->autoWin();
}

void UIGame::update() {
    if (const jinbi* balance = jinbi::single.get()) {
        // Compared with the text last shown, so the label is written only when the balance changes
        // and not on each frame.
        if (engine::Text* label = hintLabel.get(); label && balance->hintsnum != hintShown_) {
            hintShown_ = balance->hintsnum;
            label->setText(hintShown_);
        }
    }
    if (AD::isADcovering) return;
    // The back key first closes an open dialog; only when there was none to close does it open the
    // pause dialog.
    if (engine::Engine::current()->input().backKeyDown() && !DialogManager::CloseCurrent())
        DialogManager::Show(kPauseDialog);
}
