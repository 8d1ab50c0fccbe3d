// [SECTION] word meanings on the Cross level screen: the dictionary button and its list of found
// words, a tap on a word of the board, the meaning shown, bought with coins or earned with a
// video, and the one-time tutorial that points at the words.

#include <algorithm>

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_word_meaning_model.h"
#include "cross/screens/vx_purchase_dialog.h"
#include "cross/screens/vx_tutorial_dialogs.h"
#include "cross/screens/vx_word_meaning_dialogs.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/util/vx_common_util.h"
#include "services/ad.h"

using quillMoor::UI::dialog::vx_DialogManager;

using cross::core::strategy;

namespace {

std::string askText() {
    return Language::vx_LanguageService::Instance().GetStringByKey(
        "Do you want to know the word definition?", "Do you want to know the word definition?");
}

}  // namespace

// --- the word-definition tutorial

bool vx_GameController::ShowWordDefinationTutorial() {
    // The win goes first: a word that ends the level opens no tutorial, which then waits for the
    // first word of a later level.
    if (!_levelItem || _levelItem->IsFinished()) return false;
    if (!strategy().IsShowWordDefinationTutorial(_levelItem->order, _levelItem->FoundCount()))
        return false;
    Model::vx_GameDataManager::Instance()->SetWordDefinationShowed();
    return true;
}

void vx_GameController::OpenWordDefinationTutorial() {
    vx_GameBoard* board = gameBoard.get();
    if (board) board->ShowPuzzleClickTutorial();
    auto* tutorial = vx_DialogManager::Instance()->GetDialog<vx_WordDefinationTutorialDialog>();
    if (!tutorial) {
        // Without its dialog the cells would pulse on for good.
        if (board) board->HidePuzzleClickTutorial();
        return;
    }
    engine::Handle<vx_GameBoard> b(board);
    tutorial->Show([b] {
        if (vx_GameBoard* g = b.get()) g->HidePuzzleClickTutorial();
    });
}

// --- the dictionary

void vx_GameController::CheckDictionaryBtnState() {
    engine::Button* button = DictionaryBtn.get();
    if (!button) return;
    const bool show = _levelItem && !_levelItem->GetFinishedPuzzles().empty() &&
                      strategy().IsShowDictionaryInGame();
    if (button->object().activeSelf() != show) button->object().setActive(show);
}

void vx_GameController::OnDictionaryBtnClick() {
    HandleDictionaryBtnClick(true);
}

void vx_GameController::HandleDictionaryBtnClick(bool) {
    if (!_levelItem) return;
    auto* dictionary = vx_DialogManager::Instance()->GetDialog<vx_WordDictionaryDialog>();
    if (!dictionary) return;
    engine::Handle<vx_GameController> self(this);
    const std::uint64_t token = _levelToken;
    dictionary->Show(_levelItem->GetFinishedPuzzles(), [self, token](PuzzleItem* word) {
        // The listed words belong to the level copy; once another level is set up they are gone.
        vx_GameController* game = self.get();
        if (game && game->_levelToken == token) game->HandlePuzzleMeaning(word, [] {});
    });
}

// --- a word's meaning

void vx_GameController::HandlePuzzleClick(PuzzleItem* word) {
    if (!word || !_levelItem || _levelItem->IsFinished() || !strategy().IsWordDefinationEnable())
        return;
    if (vx_GameBoard* board = gameBoard.get()) board->ShowPuzzleClick(word);
    HandlePuzzleMeaning(word, [] {});
}

void vx_GameController::ShowWordDefination(const std::string& word, const std::string& heading) {
    if (wordDefinationDialogTemplate.empty()) return;
    engine::Object* parent = dialogCanvas ? dialogCanvas.get() : &object();
    // Picked from the dictionary, the meaning goes over it.
    if (vx_DialogManager* manager = vx_DialogManager::Instance();
        manager && std::any_of(manager->Dialogs.begin(), manager->Dialogs.end(),
                               [](const auto& d) { return d.get() != nullptr; }))
        if (engine::Object* canvas = world().find("UICanvas")) parent = canvas;
    if (engine::Object* copy = world().instantiate(wordDefinationDialogTemplate, parent))
        if (auto* dialog = copy->getComponent<vx_WordDefinationDialog>())
            dialog->Show(word, heading);
}

void vx_GameController::HandlePuzzleMeaning(PuzzleItem* word,
                                            std::function<void()> purchaseAction) {
    if (!word) return;
    vx_WordMeaningModel* meanings = vx_WordMeaningModel::Instance();
    if (meanings && meanings->IsWordMeaningOpened(word->puzzle)) {
        ShowWordDefination(word->puzzle, word->GetText());
        return;
    }
    AD* ad = AD::ad.get();
    engine::Handle<vx_GameController> self(this);
    if (word->IsFinished && ad && ad->isRewardAdLoaded() &&
        strategy().CanCompleteMeaningByWatchingVideo()) {
        kxUtil::vx_CommonUtil::FlurryAndLog(true, "ShowVideoIconOnDefinitio");
        if (purchaseAction) purchaseAction();
        auto* dialog = vx_DialogManager::Instance()->GetDialog<vx_PurchaseDialog>();
        if (!dialog) return;
        const std::uint64_t token = _levelToken;
        dialog->ShowByWatchingVideo(word->GetText(), askText(), [self, token, word] {
            vx_GameController* game = self.get();
            if (!game || game->_levelToken != token) return;
            game->puzzleItem = word;
            game->_puzzleItemToken = token;
            if (AD* a = AD::ad.get()) a->ShowReward(RewardType::Definition);
        });
        return;
    }
    const int price = strategy().GetWordMeaningCoin(*word);
    if (purchaseAction) purchaseAction();
    const std::string heading = word->GetText();
    auto* dialog = vx_DialogManager::Instance()->GetDialog<vx_PurchaseDialog>();
    if (!dialog) return;
    dialog->Show(
        price, heading, askText(),
        [self, price, puzzle = word->puzzle, heading] {
            vx_GameController* game = self.get();
            if (!game) return;
            // Opened first: a kill between the two leaves the meaning open, never paid for and
            // shut.
            if (vx_WordMeaningModel* model = vx_WordMeaningModel::Instance())
                model->AddWord(puzzle);
            game->chargeCoins(price);
            game->ShowWordDefination(puzzle, heading);
        },
        [self] {
            if (vx_GameController* game = self.get()) game->openShopOnTop();
        });
}

void vx_GameController::OnRewardFinished() {
    if (AD::rewardType != RewardType::Definition) return;
    PuzzleItem* word = puzzleItem;
    puzzleItem = nullptr;
    // The video was asked for on a level that has gone: its word went with it.
    if (!word || _puzzleItemToken != _levelToken) return;
    if (vx_WordMeaningModel* model = vx_WordMeaningModel::Instance()) model->AddWord(word->puzzle);
    ShowWordDefination(word->puzzle, word->GetText());
}
