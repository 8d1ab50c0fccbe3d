// [SECTION] found words, the win and the next level of the Cross level screen: the found-word
// sequence on the board, words completed by revealed letters, the marking of the last open word,
// the win handling, the level-complete dialog and the step to the next level.

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/vx_coin_recorder.h"

using cross::core::data;
using cross::core::reader;
using cross::core::tweens;

namespace {

// The number handed to playsound when a word's cells have been shown on the board.
constexpr int kFoundSound = 4;

// The manager handle is read afresh for each clip, and an empty one means silence, not an error.
void sound(int clip) {
    if (vx_SoundManager* player = vx_SoundManager::Instance.get()) player->playsound(clip);
}

}  // namespace

// Both ways of finding a word meet here: checkWordFound passes true for a swiped word,
// CheckPuzzleAllGridItemVisible passes false for one completed by revealed letters. The word must
// already be marked through SetPuzzleFound, because the tests below ask the level what is still
// open.
void vx_GameController::ShowPuzzleFound(PuzzleItem* word, bool showFlyAnimation) {
    vx_GameBoard* board = gameBoard.get();
    if (showFlyAnimation && board)
        if (vx_xsText* display = xText.get())
            display->ShowLettersFlyToPositions(board->GetLettersPosition(word),
                                               board->getTextSize());
    if (_levelItem->IsOnlyPuzzleLeft())
        ShowLastUnfinishedPuzzle();
    else if (_levelItem->IsFinished() && board)
        board->StopLastUnfinishedPuzzle();
    // Asked once per found word and carried along as a value, since a true answer also records the
    // tutorial as shown. setValue opens it later, after the board has shown the word.
    const bool tutorial = ShowWordDefinationTutorial();
    startRoutine(setValue(word, _levelItem->IsFinished(), tutorial, showFlyAnimation ? 0.3f : 0,
                          _levelToken));
    // Set on every found word, so swiping is on again while words remain and goes off with the
    // last one.
    vx_LetterBtn::fingerEnable = !_levelItem->IsFinished();
}

void vx_GameController::ShowLastUnfinishedPuzzle() {
    vx_GameBoard* board = gameBoard.get();
    if (!board || !_levelItem) return;
    for (PuzzleItem& word : _levelItem->PuzzleItems)
        if (!word.IsFinished) {
            board->ShowLastUnfinishedPuzzle(&word);
            return;
        }
}

// Plays one found word from the board animation to the win. Several of these routines can overlap,
// so each keeps the levelFinished it was started with. If word A uncovers the last cell of a
// partly hinted word B, A's routine runs with false and B's, started from inside it, runs with
// true and brings the win.
engine::Routine vx_GameController::setValue(PuzzleItem* word, bool levelFinished,
                                            bool showWordDefinationTutorial, float delay,
                                            std::uint64_t token) {
    if (levelFinished) {
        // Transparent, so it takes every touch: no release is judged while the win plays.
        if (engine::Image* dim = zhepanl.get()) {
            dim->object().setActive(true);
            dim->setColor(dim->color().withAlpha(0));
        }
        // Raised before the dialog opens, so the flag already covers the word animation and the
        // wait that come first.
        vx_LevelCompletedDialog::showing = true;
    }
    // Swiped letters get 0.3 s to fly to their cells; with a delay of 0 the routine goes straight
    // on.
    if (delay > 0) co_await engine::seconds(delay);
    if (token != _levelToken) co_return;
    CheckLetterLeftCount(false);
    if (vx_GameBoard* board = gameBoard.get()) co_await board->ShowPuzzleFound(word);
    // The word belongs to the level copy; once another level is set up it is gone.
    if (token != _levelToken) co_return;
    sound(kFoundSound);
    if (vx_GameBoard* board = gameBoard.get())
        board->DoForEachGrid(
            word, [this](vx_GameGridItem& cell) { CheckPuzzleAllGridItemVisible(cell); });
    // Leaving here skips the praise and the win step below. No win is lost, because
    // ShowWordDefinationTutorial answers false once the level is finished.
    if (showWordDefinationTutorial) {
        OpenWordDefinationTutorial();
        co_return;
    }
    if (!levelFinished && !data().IsSuperHintTutorialShowed() &&
        data().GetSuperHintUsedCount() == 0 && data().IsHintTutorialShowed() &&
        !showHintTutorialInThisLevel) {
        data().SetSuperHintTutorialShowed();
        if (vx_SuperHintTutorial* tutorial = superHintTutorial.get()) tutorial->ShowTutorial();
    } else if (vx_guli* praise = gulisrc.get()) {
        praise->ShowTargetWordFound();
    }
    CheckDictionaryBtnState();
    CheckWordFlyBonus(false);
    // The token is compared again after this wait because the player may have moved to another
    // level meanwhile. succesShowed then lets just one of the overlapping routines call success().
    co_await engine::seconds(1.5f);
    if (token != _levelToken) co_return;
    if (levelFinished && !succesShowed) {
        succesShowed = true;
        success();
    }
}

// Run for each cell of a shown word, this finds crossing words which that cell completes. It calls
// ShowPuzzleFound, whose routine comes back here for the next word; the chain ends because
// finished words are skipped.
void vx_GameController::CheckPuzzleAllGridItemVisible(vx_GameGridItem& cell) {
    vx_GameBoard* board = gameBoard.get();
    if (!board) return;
    // Every uncovered letter passes here: a fill letter with no hidden cell left goes.
    if (FillLetterBtn && FillLetterBtn->activeSelf() && fillTargets(_fillLetter).empty())
        SeFillLeterBtnEnable(false);
    for (PuzzleItem* word : board->GetPuzzleByGrid(&cell)) {
        if (word->IsFinished) continue;
        // Full visibility is not enough: the hint count must also be above zero. A word whose
        // count is zero stays open until the player swipes it.
        if (!board->IsPuzzleCharAllVisible(word) || board->GetPuzzleCharHintCount(word) <= 0)
            continue;
        _levelItem->SetPuzzleFound(*word);
        ShowPuzzleFound(word, false);
    }
}

// Books the win before any ad or dialog appears, so leaving during those does not undo it. The
// level number is read first, and the shared level itself is raised later, in next().
void vx_GameController::success() {
    const int level = vx_ShareClass::level;
    {
        // The won level's play goes and the latest level rises in one save: a kill between the
        // two would lose the win, the play gone and the level not counted.
        engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
        data().ClearLastPlayData(_levelItem->Language);
        // Compared before SetLatestLevel changes the stored value. With 12 as the latest level,
        // winning 12 gives true and stores 13; replaying 7 gives false and leaves 12, and the
        // dialog then gets no tree or pack reward.
        levelNotBeenFinished = level == data().GetLatestLevel();
        if (levelNotBeenFinished) data().SetLatestLevel(level + 1);
    }
    const int p = reader().GetPackByLevel(level + 1);
    // True when the next level lies in another pack than the current one. It must be set before
    // ShowAd, as the dialog opened from there uses it to decide on the pack coins.
    pageFflag = p != vx_ShareClass::Pack;
    if (pageFflag) vx_ShareClass::Pack = p;
    // The words are only handed to the model here; next() calls its Save.
    if (Model::vx_BonusWordModel* bonus = Model::vx_BonusWordModel::Instance())
        for (const std::string& word : _levelItem->finishedBonusWords) bonus->AddBonusWord(word);
    _levelFinished = true;
    ShowAd();
}

// The dialog follows whether or not an ad is shown, because the result of the attempt is not
// consulted.
void vx_GameController::ShowAd() {
    ShareClass::isSuccessAd = true;
    if (AD* ad = AD::ad.get()) ad->vx_TryShowInterstitial();
    ShowLevelCompletedDialog();
}

void vx_GameController::HideKeyPanel() {
    vx_valueKeyarry* pool = vkarry.get();
    engine::Object* panel = pool ? pool->keyPanl.get() : nullptr;
    if (!panel) return;
    const float t = ShareClass::theme == Theme::Space ? 0.8f : 0.3f;
    if (auto* group = panel->getComponent<engine::CanvasGroup>())
        engine::tweenAlpha(tweens(), *group, 0, t).setEase(engine::Ease::OutBack);
    // Put back to full size so that the shrink starts from 1 even if an earlier one left the panel
    // at 0.
    panel->setLocalScale({1, 1, 1});
    engine::tweenScale(tweens(), *panel, 0, t).setEase(engine::Ease::InQuad);
}

// Moves the coin counter to one place below the dimming image among its siblings: with the image
// at index 5, the counter is given 4.
void vx_GameController::placeCoinCounter() {
    vx_CoinRecorder* counter = vx_CoinRecorder::single.get();
    engine::Image* dim = zhepanl.get();
    if (counter && dim) counter->object().setSiblingIndex(dim->object().siblingIndex() - 1);
}

void vx_GameController::ShowLevelCompletedDialog() {
    HideKeyPanel();
    vx_GameBoard* board = gameBoard.get();
    engine::Handle<vx_GameController> self(this);
    const std::uint64_t token = _levelToken;
    // Runs after the board has hidden its items, or at once without a board. It holds a handle and
    // the token because the screen may be gone or set up for another level by then.
    auto open = [self, token] {
        vx_GameController* game = self.get();
        if (!game || game->_levelToken != token) return;
        game->placeCoinCounter();
        if (vx_guli* praise = game->gulisrc.get()) praise->Stop();
        vx_LevelCompletedDialog* dialog = game->levelCompletedDialog.get();
        if (!dialog) return;
        engine::Handle<vx_GameController> owner(game);
        dialog->DictionaryBtnClickAction = [owner] {
            if (vx_GameController* g = owner.get()) g->HandleDictionaryBtnClick(false);
        };
        // The coins for a completed pack need both a first win and a change of pack; a replay
        // passes 0 for them.
        dialog->Show(game->levelNotBeenFinished ? game->treeNumReward : 0, vx_Epanl::BounsWordNum,
                     game->ep ? game->ep->totalCoins : 0,
                     game->levelNotBeenFinished && game->pageFflag ? game->packCompletedCoins : 0,
                     Model::vx_GameStrady::Instance()->IsShowDictionaryInWin(),
                     reader().GetPackByLevel(vx_ShareClass::level), game->levelNotBeenFinished);
    };
    if (board)
        board->HideItemAnimation(0, open);
    else
        open();
}

// The buttons go back to the pool before the list is emptied, since the list is what tells which
// buttons to return.
void vx_GameController::sucClear() {
    if (vx_Epanl* panel = ep.get()) panel->clear();
    if (vx_valueKeyarry* pool = vkarry.get())
        for (const auto& b : _letterBtnList)
            if (vx_LetterBtn* button = b.get()) pool->clearK(*button);
    _letterBtnList.clear();
    vx_LetterBtn::clear();
}

// Used after a win and after a paid skip. The shared level goes up before the dismiss step runs,
// because that step reads it as the level to open.
void vx_GameController::next() {
    sucClear();
    sound(frame::kClickSound);
    _levelFinished = false;
    vx_ShareClass::level += 1;
    if (Model::vx_BonusWordModel* bonus = Model::vx_BonusWordModel::Instance()) bonus->Save();
    placeCoinCounter();
    vx_LevelCompletedDialog* dialog = levelCompletedDialog.get();
    // With no dialog there is no dismissal to wait for, so the step it would trigger is taken
    // directly.
    if (!dialog) {
        OnLevelCompletedDialogDismiss();
        return;
    }
    engine::Handle<vx_GameController> self(this);
    dialog->OnDismissEventHandler = [self] {
        if (vx_GameController* game = self.get()) game->OnLevelCompletedDialogDismiss();
    };
    dialog->Hide();
}

// Picks one of three ways on, with the level already raised. If maxLevel() is 100, level 101 leads
// to Page_Cro; a level in a higher pack than the one before reloads Game_Cro; otherwise initGame()
// sets up the level in the same scene.
void vx_GameController::OnLevelCompletedDialogDismiss() {
    vx_ShareClass::OnDialogDimiss();
    const int level = vx_ShareClass::level;
    if (level > ReadPuzzle_Cro::maxLevel()) {
        loadScene("Page_Cro");
        return;
    }
    if (reader().GetPackByLevel(level - 1) < reader().GetPackByLevel(level)) {
        loadScene("Game_Cro");
        return;
    }
    if (level == 10)
        if (quillMoor::UI::vx_UIRewardVideo* video = RewardVideoUI.get()) video->RefreshButton();
    initGame();
}
