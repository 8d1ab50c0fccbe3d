/*
 * Shares the sound, back key and shop button behaviour of several screens as free functions that
 * keep no state of their own.
 */
#include "riddle/menu_screen.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "services/ad.h"

namespace riddle {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

bool backPressed() {
    if (AD::isADcovering) return false;
    if (!engine::Engine::current()->input().backKeyDown()) return false;
    // Closing a dialog is a side effect of this test, so it has to come after the advert and key
    // checks.
    return !DialogManager::CloseCurrent();
}

void showShopWhenNoOffer(const engine::Handle<engine::Object>& shop,
                         const engine::Handle<engine::Object>& offer) {
    if (AD::isADcovering) return;
    engine::Object* button = shop.get();
    const engine::Object* badge = offer.get();
    // A missing badge counts as no offer. The button is only ever shown here, not hidden again.
    if (button && !button->activeSelf() && !(badge && badge->activeSelf())) button->setActive(true);
}

void openShop() {
    click();
    DialogManager::Show("Riddle/Shop_Rid");
}

}  // namespace riddle
