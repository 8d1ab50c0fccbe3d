// [SECTION] input and the word check of the Cross level screen: the release of a swipe, the
// judgement of the built word against the level's words and bonus words, the shakes, the
// shuffle, the bonus-words button and the test control.

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/core/vx_tishi.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "frame/sound/sound_clips.h"

using cross::core::tweens;

namespace {

// Index 0 goes with a word whose length check failed, index 2 with an answer of 2 from
// containtype.
void toast(int index) {
    if (vx_tishi* t = vx_tishi::single.get()) t->setText(index);
}

}  // namespace

// The display is captured as a handle and looked up when the callback runs, so the returned object
// may outlive it.
frame::WheelRelease vx_GameController::wheelRelease() const {
    engine::Handle<vx_xsText> display = xText;
    return frame::WheelRelease(
        vx_LetterBtn::press, [] { vx_LetterBtn::clear(); },
        [display] {
            if (vx_xsText* d = display.get()) d->Clear();
        });
}

// Takes the cancel route of the release, so checkWordFound is not called and no mistake is
// counted.
void vx_GameController::releaseWithoutJudging() {
    wheelRelease().cancel();
}

// Resetting the string matters as much as hiding the panel: checkWordFound returns early without
// one, so the same word is not judged twice.
void vx_GameController::hideDisplay() {
    vx_xsText* display = xText.get();
    if (!display) return;
    if (engine::RectTransform* panel = display->rect.get()) panel->object().setActive(false);
    display->str.reset();
}

// Judges the word held by the display, in order: length, open word, word already found, bonus
// word. Whatever does not set right counts as a mistake, including a repeated word and one of the
// wrong length.
void vx_GameController::checkWordFound() {
    // Comes before the early returns, so the letter selection is dropped even when there is
    // nothing to judge.
    vx_LetterBtn::clear();
    vx_xsText* display = xText.get();
    if (!display || !display->str || display->str->empty() || !_levelItem) return;
    // A copy, because hideDisplay() resets the display's string.
    const std::string w = *display->str;
    // Counts code points, not bytes: "né" takes three bytes in UTF-8 but has two letters, so it
    // stays below the limit of 3 used further down.
    const std::size_t letters = engine::culture::toCodePoints(w).size();
    bool wordLenghtValid = false;
    PuzzleItem* word = _levelItem->GetPuzzleItem(w, wordLenghtValid);
    bool right = false;
    if (!wordLenghtValid) {
        toast(0);
    } else if (word && !word->IsFinished) {
        // Marked first, since ShowPuzzleFound asks the level whether it is now finished or down to
        // one word.
        _levelItem->SetPuzzleFound(*word);
        ShowPuzzleFound(word, true);
        right = true;
    } else if (word) {
        if (vx_GameBoard* board = gameBoard.get()) board->ShowPuzzleAlreadyFound(word);
    } else {
        const int bonus = ep ? ep->containtype(w) : 0;
        if (bonus == 1) {
            if (vx_guli* praise = gulisrc.get()) praise->ShowBonusWordFound();
            display->ShowLettersFlyToBonusWords();
            right = true;
        } else if (bonus == 2) {
            toast(2);
            if (engine::Object* button = Ewordtran.get()) shake(*button);
        }
    }
    if (right) {
        vx_GameHintBtn::errorNum = 0;
        hideDisplay();
        return;
    }
    // Three letters or more count towards the skip offer, two or more can open the hint tutorial.
    // A single letter only raises errorNum and gets the error display.
    if (letters >= 3) CheckSkipLevel();
    ++vx_GameHintBtn::errorNum;
    Model::vx_GameDataManager& data = *Model::vx_GameDataManager::Instance();
    // The tutorial replaces the error display. Its flag also keeps setValue from opening the super
    // hint tutorial in the same level.
    if (!data.IsHintTutorialShowed() && letters >= 2 && !_levelItem->IsFinished() && hyd) {
        hyd->startYd();
        showHintTutorialInThisLevel = true;
        hideDisplay();
        return;
    }
    display->cuowu();
}

// From x = 100 the object goes to 90, then 110, and the second loop plays that backwards. The
// callback then sets the remembered position exactly, through a handle in case the object has
// gone.
void vx_GameController::shake(engine::Object& transform) {
    const engine::Vec3 p = transform.localPosition();
    engine::Handle<engine::Object> held(&transform);
    tweens()
        .sequence()
        .append(engine::tweenLocalMoveX(tweens(), transform, p.x - 10, 0.1f))
        .append(engine::tweenLocalMoveX(tweens(), transform, p.x + 10, 0.1f))
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(&transform)
        .onComplete([held, p] {
            if (engine::Object* o = held.get()) o->setLocalPosition(p);
        });
}

void vx_GameController::shuffle() {
    if (!_levelItem || _levelItem->IsFinished()) return;
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get())
        sound->playsound(frame::kClickSound);
    // Only the slots are shuffled; the buttons keep their list order and move to the slot with
    // their index. The loop stops at the shorter of the two lists.
    _letterPosition->suiji(world().random());
    for (std::size_t i = 0; i < _letterBtnList.size() && i < _letterPosition->position.size(); ++i)
        if (vx_LetterBtn* button = _letterBtnList[i].get()) {
            const engine::Vec3 slot = _letterPosition->position[i];
            button->rectposition({slot.x, slot.y});
        }
}

void vx_GameController::OnEWordBtnClick() {
    if (_levelItem && !_levelItem->IsFinished())
        if (vx_Epanl* panel = ep.get()) panel->Show(true);
}

void vx_GameController::SetLettersState(bool enable) {
    for (const auto& b : _letterBtnList)
        if (vx_LetterBtn* button = b.get()) button->SetBtnState(enable);
}

// Feeds the first open word through the normal check, so one click finds one word with all its
// usual effects.
void vx_GameController::OnTestBtnClick() {
    if (!_levelItem) return;
    for (const PuzzleItem& word : _levelItem->PuzzleItems) {
        if (word.IsFinished) continue;
        if (vx_xsText* display = xText.get()) display->str = word.puzzle;
        checkWordFound();
        return;
    }
}
