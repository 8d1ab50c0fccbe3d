/*
 * Shows the result of a won level and guards the way onward. Show fills the texts and scales the
 * content in; when that ends, waitingForNext opens the two buttons. Next closes that gate again,
 * pays the pack coins if there are any, and calls nextAction. Hide scales the content out,
 * deactivates the object and then tells the owner through OnDismissEventHandler. The dialog is
 * hidden rather than destroyed, so it can be shown again.
 */
#include "cross/screens/vx_level_completed_dialog.h"

#include <string>

#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "services/ad.h"
#include "services/vx_coin_recorder.h"

namespace {

std::string text(const char* key, const char* fallback) {
    return Language::vx_LanguageService::Instance().GetStringByKey(key, fallback);
}

}  // namespace

void vx_LevelCompletedDialog::Show(int treeNum, int bonusWordNum, int totalBonusCoins,
                                   int packCompletedCoins, bool showDictionaryBtn,
                                   int /*currentPack*/, bool /*showLevelProgressGiftBox*/) {
    // Kept for the Next button, which pays it; showing the dialog pays nothing.
    _packCompletedCoins = packCompletedCoins;
    object().setActive(true);
    if (engine::Object* dictionary = dictionaryButton.get())
        dictionary->setActive(showDictionaryBtn);
    if (engine::Object* background = vx_ShareClass::dialogBackground())
        if (auto* dim = background->getComponent<engine::Image>())
            dim->setColor(engine::Color::black().withAlpha(0.7f));
    vx_ShareClass::OnDialogShow();
    if (engine::Text* h = heading.get())
        h->setText(packCompletedCoins > 0 ? text("chapter_clear", "Chapter Clear")
                                          : text("level_clear", "Level Clear"));
    if (engine::Text* d = details.get()) {
        // Parts worth zero are left out. With 3 bonus words, 15 bonus coins, 25 pack coins and no
        // trees, the text is "Bonus words: 3   +15" and "+25" on a second line.
        std::string line = text("bonus_words", "Bonus words") + ": " + std::to_string(bonusWordNum);
        if (totalBonusCoins > 0) line += "   +" + std::to_string(totalBonusCoins);
        if (packCompletedCoins > 0) line += "\n+" + std::to_string(packCompletedCoins);
        if (treeNum > 0) line += "\n" + text("tree", "Trees") + " +" + std::to_string(treeNum);
        d->setText(line);
    }
    // With no separate content the whole dialog object is scaled.
    engine::Object* body = content ? content.get() : &object();
    body->setLocalScale({0, 0, 0});
    engine::Handle<vx_LevelCompletedDialog> self(this);
    vx_AnimationUtil::GetDialogShowingAnimation(*body, [self] {
        // The buttons come alive only after the opening animation, so a tap carried over from play
        // does not skip the result.
        if (vx_LevelCompletedDialog* dialog = self.get()) dialog->waitingForNext = true;
    });
}

void vx_LevelCompletedDialog::OnDictionaryBtnClick() {
    if (waitingForNext && DictionaryBtnClickAction) DictionaryBtnClickAction();
}

void vx_LevelCompletedDialog::OnNextButtonClick() {
    if (!waitingForNext) return;
    // Cleared before anything is paid, so a second tap during the two-second wait can neither pay
    // again nor call nextAction twice.
    waitingForNext = false;
    if (_packCompletedCoins <= 0) {
        if (nextAction) nextAction();
        return;
    }
    // Paid when decided, so cutting the flight short loses nothing.
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get())
        counter->addcoin(_packCompletedCoins, &object(), 0, true);
    else if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance())
        data->SetCoins(data->GetCoins() + _packCompletedCoins);
    _packCompletedCoins = 0;
    engine::Handle<vx_LevelCompletedDialog> self(this);
    // Two seconds leave the coin flight time to be seen before the level screen moves on. Without
    // pack coins nextAction has already run above, with no wait.
    invoke("next", 2, [self] {
        if (vx_LevelCompletedDialog* dialog = self.get(); dialog && dialog->nextAction)
            dialog->nextAction();
    });
}

void vx_LevelCompletedDialog::Hide() {
    // Shuts the buttons at once, so no tap counts while the dialog scales out.
    waitingForNext = false;
    showing = false;
    if (AD* ad = AD::ad.get()) ad->SetBannerPM(true);
    engine::Object* body = content ? content.get() : &object();
    engine::Handle<vx_LevelCompletedDialog> self(this);
    engine::Handle<engine::Object> bodyHandle(body);
    vx_AnimationUtil::GetDialogDimissingAnimation(*body).onComplete([self, bodyHandle] {
        // Cleared ahead of the check on the dialog, so the manager's flag is released even if the
        // dialog was destroyed during the tween.
        quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
        vx_LevelCompletedDialog* dialog = self.get();
        if (!dialog) return;
        dialog->object().setActive(false);
        // The content gets its full size back while hidden, so the closing animation leaves no
        // zero scale behind.
        if (engine::Object* b = bodyHandle.get()) b->setLocalScale({1, 1, 1});
        // Runs last, when the dialog is already inactive, so the handler may show it again without
        // this code hiding it.
        if (dialog->OnDismissEventHandler) dialog->OnDismissEventHandler();
    });
}
