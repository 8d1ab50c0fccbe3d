/*
 * Runs a randomly drawn hint sale inside a dialog template that a second offer also uses. Show
 * switches the template over to this offer, displays it and has action draw the deal; num then
 * carries that deal from the texts to buy. Buying and dismissing both end in Close, and AfterClose
 * hands the template back and lets the level go on.
 */
#include "riddle/offsales.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "riddle/game_control.h"
#include "riddle/read_puzzle_rid.h"
#include "services/quendle_in_apps_integration.h"
#include "services/sales.h"

namespace {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

// The template's buttons reach the enabled one of its two offers.
void useOffer(engine::Object& root, bool wheel) {
    // Exactly one kind is left enabled, so a tap is not answered by both offers.
    for (Sales* sale : root.getComponents<Sales>()) sale->setEnabled(!wheel);
    for (Offsales* offer : root.getComponents<Offsales>()) offer->setEnabled(wheel);
}

}  // namespace

Offsales* Offsales::Show() {
    Dialog* dialog = DialogManager::GetDialog(kName);
    if (!dialog) return nullptr;
    auto* offer = dialog->object().getComponent<Offsales>();
    if (!offer) {
        engine::log::error(std::string(kName) + ": the template has no wheel offer");
        return nullptr;
    }
    // The switch comes before Display, so the dialog opens with this offer's components already in
    // charge.
    useOffer(offer->object(), true);
    offer->Display();
    offer->action();
    return offer;
}

void Offsales::action() {
    // num counts from 1 while the tables count from 0, so deal 3 reads entry 2.
    num = world().random().range(1, Sales::kDeals + 1);
    const auto d = static_cast<std::size_t>(num - 1);
    // Only the first deal has regional prices, and only the two price texts change: the hint count
    // and the product number stay the same.
    const bool india = num == 1 && ReadPuzzle_Rid::isindia;
    const std::string now = india ? "1.99" : engine::culture::format("{0}", Sales::jstr[d]);
    const std::string was = india ? "2.99" : engine::culture::format("{0}", Sales::jlstr[d]);
    if (engine::Text* t = hint.get()) t->setText("x " + std::to_string(Sales::hstr[d]));
    if (engine::Text* t = more.get()) t->setText(Sales::off[d]);
    if (engine::Text* t = MoneyNow.get())
        t->setText(engine::culture::format("Now Only  $<color=#FFFF33>{0}</color> !!", now));
    if (engine::Text* t = MoneyLast.get()) t->setText("$" + was);
}

void Offsales::buy() {
    click();
    // The hint count is set before the store is asked, and comes from the same num as the product
    // number, so the two match the deal on display.
    QuendleInAppsIntegration::Appcoin = Sales::hstr[static_cast<std::size_t>(num - 1)];
    ShareClass::isSuccessAd = true;
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(num + Sales::kProductOffset);
    else
        engine::log::warning("Wheel sale: the store is not running; nothing is bought");
    Close();
}

void Offsales::OnCloseBtnClick() {
    click();
    Close();
}

void Offsales::AfterClose() {
    // Reached from either button, with or without a purchase.
    Dialog::AfterClose();
    // The template goes back to the special offer, which opens it with its own deal.
    useOffer(object(), false);
    if (GameControl* control = GameControl::Instance.get()) control->SPaction();
    RtUtil::popupDialog();
}
