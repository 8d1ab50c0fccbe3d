// [SECTION] set-up, lifecycle, saving and the language change of the Cross level screen: the
// level chosen and built, its saved play restored, the wheel grown, the back key, and the saving
// when the app pauses or the screen goes.

#include "cross/core/vx_game_controller.h"

#include <algorithm>

#include "cross/core/core_access.h"
#include "cross/core/vx_tishi.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_language_change.h"
#include "cross/model/vx_share_class.h"
#include "cross/screens/vx_language_dialog.h"
#include "cross/screens/vx_prompts.h"
#include "cross/screens/vx_sale_dialogs.h"
#include "cross/screens/vx_word_meaning_dialogs.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/events/event_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "frame/util/vx_common_util.h"
#include "frame/util/vx_debuger.h"
#include "services/ad.h"

using quillMoor::UI::dialog::vx_DialogManager;

using cross::core::data;
using cross::core::reader;
using cross::core::tweens;

namespace {

using LanguageDelegate = Delegate<vx_LanguageDialog*, const LanguageChangeEventArgs&>;

}  // namespace

// Publishes the controller through gam and hooks it into objects outside the screen. The two
// reward events, the language delegate and the billing callback registered here are each taken
// back in onDestroy, so a new registration of this kind needs its counterpart there.
void vx_GameController::awake() {
    gam = this;
    EventManager::StartListening("RewardFinish",
                                 EventCallback(this, &vx_GameController::OnRewardFinished));
    EventManager::StartListening("RewardLoadSuccess",
                                 EventCallback(this, &vx_GameController::HandleRewardVideoShowed));
    if (Model::vx_UpdateModel* update = Model::vx_UpdateModel::Instance())
        update->OnGameSceneLoaded();
    vx_ShareClass::dialogBackground(zhepanl ? &zhepanl->object() : nullptr);
    vx_ShareClass::scen = "Game";
    if (vx_xsText* display = xText.get()) {
        display->Game = GameC;
        display->BonusBtnTransform = Ewordtran;
    }
    vx_LetterBtn::gam = this;
    vx_LanguageDialog::OnLanguageChangeHandler.add(
        LanguageDelegate(this, &vx_GameController::HandlerLanguageChanged));
    if (vx_BillingModel* billing = vx_BillingModel::Instance()) {
        // The callback keeps a handle instead of this and resolves it at the call, so a prize that
        // arrives after the controller is gone is dropped.
        engine::Handle<vx_GameController> self(this);
        billing->OnSpinRewardFirmAction = [self](const Model::Data::vx_SpinReward& reward) {
            if (vx_GameController* game = self.get()) game->HandleSpinRewardEnd(reward);
        };
    }
    if (vx_LevelCompletedDialog* dialog = levelCompletedDialog.get()) {
        engine::Handle<vx_GameController> self(this);
        dialog->nextAction = [self] {
            if (vx_GameController* game = self.get()) game->next();
        };
    }
}

// The order matters: the wheel's pool and _letterPosition must exist before initGame, because the
// callback that InitLetters sets up uses both, and the level must be settled before the pack is
// looked up from it.
void vx_GameController::start() {
    if (++startCount == 1) kxUtil::vx_CommonUtil::FlurryAndLog(true, "PageGame");
    vkarry = object().getComponent<vx_valueKeyarry>();
    _letterPosition = std::make_unique<vx_LetterPosition>();
    // -1 stands for "no level chosen yet"; any other value, such as a replayed earlier level, is
    // kept.
    if (vx_ShareClass::level == -1) vx_ShareClass::level = data().GetLatestLevel();
    vx_ShareClass::Pack = reader().GetPackByLevel(vx_ShareClass::level);
    initNum();
    initGame();
    // The guide needs level 1, an unset help flag and a template path. With an empty path the flag
    // stays unset too, so the guide is still due on a later visit.
    if (!data().IsHelpShow() && vx_ShareClass::level == 1 && !h.empty()) {
        if (engine::Object* copy = world().instantiate(h, dialogCanvas.get()))
            if (auto* guide = copy->getComponent<vx_GameHelper>()) guide->Helpbtn();
        data().SetHelpShowed();
    }
    if (quillMoor::UI::vx_UIRewardVideo* video = RewardVideoUI.get()) video->RefreshButton();
    TimeCheck::TimeStop("Game");
}

// Reads vx_ShareClass::Pack, so the pack has to be set first. Both amounts start from zero, which
// keeps an earlier pack's reward from lingering if the lookup leaves a field untouched.
void vx_GameController::initNum() {
    treeNumReward = 0;
    packCompletedCoins = 0;
    Model::vx_GameStrady::Instance()->GetPackReward(vx_ShareClass::Pack, treeNumReward,
                                                    packCompletedCoins);
}

// Builds the level named by vx_ShareClass::level. The sequence is fixed by its data: the level
// copy is read, the board is built from it, the saved play is loaded into the copy, and only then
// can the board restore its cells from the copy's words. Everything that depends on restored
// state, such as the star word and the fly bonus, follows.
void vx_GameController::initGame() {
    // Grows before anything else, so a delayed callback of the former level finds a different
    // token and returns without touching the new one.
    ++_levelToken;
    levelNotBeenFinished = _levelFinished = succesShowed = _isShowingHint = _fillLetterEnable =
        showHintTutorialInThisLevel = false;
    // A language change or a skip can leave the pack of another level behind; the first win
    // would then pay pack coins or say "Chapter Clear" on the wrong level.
    vx_ShareClass::Pack = reader().GetPackByLevel(vx_ShareClass::level);
    pageFflag = false;
    _connectWordErrorCount = 0;
    vx_GameHintBtn::clear();
    if (vx_xsText* display = xText.get()) display->Clear();
    vx_LetterBtn::fingerEnable = true;
    if (engine::Text* heading = title.get())
        heading->setText(Language::vx_LanguageService::Instance().GetStringByKey("Level", "") +
                         " " + std::to_string(vx_ShareClass::level));

    // Replacing the copy destroys the old LevelItem together with its PuzzleItems. A raw
    // PuzzleItem pointer from the former level must not be followed after this line.
    _levelItem = reader().ReadLevel(vx_ShareClass::level);
    // Without a level the set-up stops here with _levelItem null. IsLevelCompleted then answers
    // false and SaveLevelProgress does nothing, so the stored play is not overwritten.
    if (!_levelItem) {
        engine::log::error("vx_GameController: no Cross level " +
                           std::to_string(vx_ShareClass::level) + " in the level data");
        return;
    }
    _levelItem->GenCharBoard(0, 0);
    if (vx_Epanl* panel = ep.get()) panel->init(*_levelItem);
    vx_GameBoard* board = gameBoard.get();
    if (board) {
        // A marker still under a cell would go with the cells the build removes.
        if (auto* marker = _uiWordFlyBonus.get();
            marker && marker->object().isChildOf(&board->object()))
            marker->object().setParent(board->object().parent(), true);
        board->Init(*_levelItem);
        engine::Handle<vx_GameController> self(this);
        board->SpecialHandler = [self](vx_GameBoard* sender, const SpecialWordEventArgs& args) {
            if (vx_GameController* game = self.get()) game->OnSpecialLetterShowed(sender, args);
        };
        board->PuzzleItemClickAction = [self](PuzzleItem* word) {
            if (vx_GameController* game = self.get()) game->HandlePuzzleClick(word);
        };
    }
    // Only starts the wheel's 0.8 s growth. The letter buttons are made when it completes, by
    // which time the saved play below has been loaded.
    InitLetters(_levelItem->words);
    // The rest of the set-up runs also when play moved on; the scene changes at the frame's end.
    InitLastPlayData();
    // Must follow InitLastPlayData, which fills the words this call reads.
    if (board) board->RestorePlayData(_levelItem->PuzzleItems);
    initSpecialWord();
    if (board) hintLetterSpecialEffectSize = board->getTextSize();
    CheckDictionaryBtnState();
    InitLetterCountBtn();
    CheckWordFlyBonus(true);
    // The fly bonus tutorial waits for the cells' entrance to end, and is skipped if another level
    // was set up meanwhile.
    if (board) {
        engine::Handle<vx_GameController> self(this);
        const std::uint64_t token = _levelToken;
        board->ShowItemAnimation(0, [self, token] {
            if (vx_GameController* game = self.get(); game && game->_levelToken == token)
                game->ShowFlyBonusTutorial();
        });
    }
    const bool fillLetterShown = InitFillLetterBtn();
    if (FlickerStar) FlickerStar->Restart();
    const bool flyBonusPending = IsWordFlyBonusAvailable() && !data().IsFlyBonusTutorialShowed();
    const bool fillLetterPending = fillLetterShown && !data().IsFillLetterTutorialShowed();
    // At most one kind of prompt gets its turn. A pending tutorial short-circuits the condition,
    // so the sale check is not even run; the update check runs only when no tutorial is pending
    // and the sale check returned false.
    if (!flyBonusPending && !fillLetterPending && !CheckSaleDialogState())
        if (Model::vx_UpdateModel* update = Model::vx_UpdateModel::Instance())
            update->CheckUpdateOnGame();
    if (engine::Object* tag = fillLetterPriceContainer.get())
        tag->setActive(data().IsFillLetterTutorialShowed());
    if (vx_LikeAppDialog* like = vx_LikeAppDialog::Instance.get()) like->CheckRateAppState();
}

// Hides the wheel panel, grows it back and fills it with one button per letter once it has full
// size. Without a pool or a panel it returns early, and OnLetterBtnsShowed is then not reached
// from here.
void vx_GameController::InitLetters(const std::string& letters) {
    vx_valueKeyarry* pool = vkarry.get();
    engine::Object* panel = pool ? pool->keyPanl.get() : nullptr;
    if (!panel) return;
    if (auto* group = panel->getComponent<engine::CanvasGroup>()) {
        group->setAlpha(0);
        engine::tweenAlpha(tweens(), *group, 1, 0.8f).setEase(engine::Ease::OutBack);
    }
    panel->setLocalScale({0, 0, 0});
    engine::Handle<vx_GameController> self(this);
    const std::uint64_t token = _levelToken;
    // Letters are counted as code points, not bytes. For "né" in UTF-8 the string holds 3 bytes
    // but yields 2 code points, so two places are laid out and two buttons made.
    const std::u32string codePoints = engine::culture::toCodePoints(letters);
    engine::tweenScale(tweens(), *panel, 1, 0.8f)
        .setEase(engine::Ease::OutBack)
        .onComplete([self, token, codePoints] {
            vx_GameController* game = self.get();
            if (!game || game->_levelToken != token) return;
            vx_valueKeyarry* keys = game->vkarry.get();
            if (!keys) return;
            // The places are drawn for the full letter count before the loop, since each button
            // reads position[i]. If the pool yields no button for a letter, its place stays empty
            // and the others keep theirs.
            game->_letterPosition->InitPosition(static_cast<int>(codePoints.size()),
                                                game->keyButtonLocalRadius, game->world().random());
            for (std::size_t i = 0; i < codePoints.size(); ++i) {
                vx_LetterBtn* button = keys->Getkbtn();
                if (!button) continue;
                button->UpdateData(game->_letterPosition->position[i],
                                   engine::culture::toUtf8(std::u32string(1, codePoints[i])));
                game->_letterBtnList.emplace_back(button);
            }
            // Called after the loop, when _letterBtnList holds the new buttons.
            game->OnLetterBtnsShowed();
        });
    // Runs at once, ahead of the completion callback above, so it comes before the new buttons are
    // fetched from the pool.
    vx_LetterBtn::clear();
}

// The second half of the level set-up, for helps that need the wheel's buttons. The last check
// also covers a restored play that already has a single word left.
void vx_GameController::OnLetterBtnsShowed() {
    LetterCountWhenLettersShowed();
    FillLetterWhenLettersShowed();
    if (_levelItem && _levelItem->IsOnlyPuzzleLeft()) ShowLastUnfinishedPuzzle();
}

// With no level the answer is false, but with an empty word list all_of gives true, so a level
// without words counts as complete.
bool vx_GameController::IsLevelCompleted() const {
    if (!_levelItem) return false;
    return std::all_of(_levelItem->PuzzleItems.begin(), _levelItem->PuzzleItems.end(),
                       [](const PuzzleItem& word) { return word.IsFinished; });
}

// Loads the saved play into _levelItem, which must not be null. Either test, the level's own or
// the check of its words, is enough to treat the play as complete; otherwise the level simply
// continues.
void vx_GameController::InitLastPlayData() {
    data().GetLastPlayData(*_levelItem, true);
    if (!_levelItem->IsFinished() && !IsLevelCompleted()) return;
    // A complete saved play moves play on, without any reward.
    const int level = vx_ShareClass::level;
    // Only the furthest level moves the stored progress. With 7 as the latest, completing 7 stores
    // 8, while a complete play of level 3 leaves 7 stored and just goes on to level 4.
    if (level == data().GetLatestLevel()) data().SetLatestLevel(level + 1);
    vx_ShareClass::level = level + 1;
    if (level >= ReadPuzzle_Cro::maxLevel()) {
        // Past the last level the reader would read the same level again, and reloading would
        // never end: the chapter page follows, as after the last win. The complete play goes, so
        // nothing brings it back.
        data().ClearLastPlayData(_levelItem->Language);
        // Makes SaveLevelProgress clear the stored play when the screen goes, instead of writing
        // the complete one back.
        pageFflag = true;
        loadScene("Page_Cro");
        return;
    }
    vx_ShareClass::Pack = reader().GetPackByLevel(level + 1);
    loadScene("Game_Cro");
}

// The existence check needs the full scene name, while SceneLoader takes the short one. A caller
// is not told when the scene is missing, and whatever it changed beforehand, such as
// vx_ShareClass::level, stays changed.
void vx_GameController::loadScene(const std::string& scene) {
    const std::string full = SceneLoader::FullName(scene);
    if (!world().hasScene(full)) {
        engine::log::error("vx_GameController: " + full + " does not exist yet; staying on " +
                           world().sceneName());
        return;
    }
    SceneLoader::LoadScene(scene);
}

void vx_GameController::update() {
    engine::Input& input = engine::Engine::current()->input();
    // While an ad covers the screen a release cancels the trace, so no word is judged, and the
    // back key is not read.
    if (AD::isADcovering) {
        if (input.pointerWentUp()) wheelRelease().cancel();
        return;
    }
    // A back key consumed by a dialog ends the frame's input. When it toggles the pause dialog
    // backKey returns false, and the pointer is still handled below.
    if (input.backKeyDown() && backKey()) return;
    if (input.pointerWentDown()) vx_LetterBtn::press = true;
    if (input.pointerWentUp()) {
        // The release is judged only when the dim layer is absent or inactive. The press above is
        // handled first, so a press and release within one frame are taken in that order.
        const engine::Image* dim = zhepanl.get();
        wheelRelease().release(!(dim && dim->object().activeSelf()), [this] { checkWordFound(); });
    }
}

// The first branch that matches takes the key, so the order of the chain is the priority of what
// is open. Branches with an empty body are deliberate parts of it: some swallow the key while a
// wait or tutorial is up, others do their work inside the condition itself. Moving a branch
// changes which dialog answers.
bool vx_GameController::backKey() {
    if (vx_Freepanl* panel = vx_Freepanl::single.get()) {
        panel->backbtn();
    } else if (vx_GameHelper* guide = vx_GameHelper::currentHelper.get()) {
        guide->skip();
    } else if (vx_rate* rate = vx_rate::Instance.get(); rate && rate->IsShowing) {
        rate->guanbtn();
    } else if (vx_LikeAppDialog* like = vx_LikeAppDialog::Instance.get(); like && like->IsShowing) {
        like->Close();
    } else if (vx_SaleDialog* sale = vx_SaleDialog::showing.get()) {
        sale->Close();
    } else if (vx_WordDefinationDialog::CloseShowing()) {
    } else if (vx_WaitForAds* wait = vx_WaitForAds::Instance.get();
               wait && wait->IsLoadingProgressShow) {
    } else if (letterLeftCountTutorialDialog1 && letterLeftCountTutorialDialog1->isShowing) {
    } else if (superHintTutorial && superHintTutorial->mIsShowed) {
        superHintTutorial->HideTutorial();
    } else if (vx_HintSelectDialog::_IsShowing) {
        if (hintSelectDialog) hintSelectDialog->Hide();
    } else if (vx_BillingDialog* shop = vx_BillingDialog::single.get(); shop && shop->IsShowing()) {
        shop->back();
    } else if (ep && ep->IsShowing) {
        ep->Show(false);
    } else if (hyd && hyd->IsShowing) {
        hyd->backbtn();
    } else if (vx_DialogManager::Instance()->HandlerBackBtnClick()) {
    } else if (levelCompletedDialog && levelCompletedDialog->waitingForNext) {
        // Once the win dialog waits for the player, back acts as its Next button; while it is
        // showing but not yet waiting, the following branch swallows the key.
        levelCompletedDialog->OnNextButtonClick();
    } else if (vx_LevelCompletedDialog::showing) {
    } else {
        // Reached only when nothing above claimed the key: back then opens the pause dialog, or
        // closes it if it is already up.
        if (vx_PauseAnds* dialog = pause.get()) {
            if (dialog->IsShowing)
                dialog->guan();
            else
                dialog->Opentn();
        }
        return false;
    }
    return true;
}

// Applies the newly chosen language and reloads the screen, so the level is built again by start
// and initGame rather than patched in place.
void vx_GameController::HandlerLanguageChanged(vx_LanguageDialog*, const LanguageChangeEventArgs&) {
    Language::vx_LanguageService::Instance().Language(
        Language::vx_LanguageService::LanguageTypeToLanguageInfo(data().languageType()));
    // The latest level can stand one past the last, because completing the last level stores level
    // + 1. With 100 levels a stored 101 is brought back to 100.
    vx_ShareClass::level = std::min(data().GetLatestLevel(), ReadPuzzle_Cro::maxLevel());
    vx_ShareClass::Pack = reader().GetPackByLevel(vx_ShareClass::level);
    if (::vx_TreeGrowth* trees = vx_TreeGrowth.get()) trees->UpdateTreeGrowth();
    reader().LanguageChanged();
    loadScene("Game_Cro");
}

// Stores the play of an unfinished level and clears it when the level was finished or pageFflag is
// set. Both the app's pause and the screen's end come through here.
void vx_GameController::SaveLevelProgress() {
    if (!_levelItem) return;
    if (!pageFflag && !_levelFinished) {
        data().SetLastPlayData(_levelItem.get());
    } else if (!pageFflag) {
        XQ::Foundation::vx_Debuger::LogWarning("vx_GameController", "SaveLevelProgress",
                                               "_levelFinished");
        _levelFinished = false;
        data().ClearLastPlayData(_levelItem->Language);
    } else {
        data().ClearLastPlayData(_levelItem->Language);
    }
}

void vx_GameController::onApplicationPause(bool paused) {
    // Saving on the way out matters because a mobile system may end a paused app without onDestroy
    // ever running.
    if (paused) SaveLevelProgress();
}

void vx_GameController::onApplicationFocus(bool focused) {
    // A finger lifted while the app was away never reaches the wheel.
    if (!focused) wheelRelease().cancel();
}

void vx_GameController::onDestroy() {
    vx_DialogManager::dialogIsShow = false;
    if (Model::vx_BonusWordModel* bonus = Model::vx_BonusWordModel::Instance()) bonus->Save();
    if (vx_BillingModel* billing = vx_BillingModel::Instance())
        billing->OnSpinRewardFirmAction = nullptr;
    // The removal builds a new EventCallback, so it must name the same object and method as the
    // registration in awake.
    EventManager::StopListening("RewardFinish",
                                EventCallback(this, &vx_GameController::OnRewardFinished));
    EventManager::StopListening("RewardLoadSuccess",
                                EventCallback(this, &vx_GameController::HandleRewardVideoShowed));
    vx_LanguageDialog::OnLanguageChangeHandler.remove(
        LanguageDelegate(this, &vx_GameController::HandlerLanguageChanged));
    // Saves while _levelItem is still alive; as a member it is destroyed only after this method.
    SaveLevelProgress();
    if (vx_DialogManager* manager = vx_DialogManager::Instance()) manager->ClearAll();
    // Cleared only if it still points here, so a controller that has already taken over gam in its
    // own awake is not unpublished.
    if (gam.get() == this) gam = nullptr;
}
