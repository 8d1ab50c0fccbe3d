/*
 * Draws and shows one sale deal, then starts its purchase. The static deal number links the steps:
 * start fills it from this run, from preferences or by a fresh draw, and buy later uses it for
 * both the hint count and the product. Both turn it into a table index, so it has to lie within 1
 * to kDeals by then.
 */
#include "services/sales.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/dialogs/shared_panels.h"
#include "frame/state/app_services.h"
#include "frame/state/share_class.h"
#include "services/quendle_in_apps_integration.h"
#include "services/stored_dates.h"

namespace {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

}  // namespace

std::string Sales::Name() {
    return frame::sharedPanelName("Sales");
}

void Sales::random() {
    num = engine::Engine::current()->world().random().range(1, kDeals + 1);
    prefs().setInt(kDealKey, num);
}

void Sales::start() {
    if (num == 0) {
        const int stored = prefs().getInt(kDealKey, 0);
        // No deal was ever drawn (or the stored one is no deal): this one draws it.
        if (stored >= 1 && stored <= kDeals)
            num = stored;
        else
            random();
    }
    // Deals count from 1 and the tables from 0: deal 3 reads index 2, so 20% off, 200 hints, 11.99
    // now and 14.99 before.
    const auto d = static_cast<std::size_t>(num - 1);
    frame::AppServices* services = frame::AppServices::current();
    // Only the first deal has separate prices for India; without the app services the table prices
    // stand.
    const bool india = num == 1 && services && services->indiaPrices();
    const std::string now = india ? "1.99" : engine::culture::format("{0}", jstr[d]);
    const std::string was = india ? "2.99" : engine::culture::format("{0}", jlstr[d]);
    if (engine::Text* t = more.get()) t->setText(off[d]);
    if (engine::Text* t = hints.get()) t->setText("x " + std::to_string(hstr[d]));
    if (engine::Text* t = Moneynow.get())
        t->setText(engine::culture::format(ShareClass::theme == Theme::Ocean
                                               ? "{0} !!"
                                               : "Now Only  $<color=#FFFF33>{0}</color> !!",
                                           now));
    if (engine::Text* t = Moneylast.get()) t->setText("$" + was);
}

void Sales::buy() {
    ShareClass::Pause = true;
    services::click();
    QuendleInAppsIntegration::Appcoin = hstr[static_cast<std::size_t>(num - 1)];
    ShareClass::isSuccessAd = true;
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(num + kProductOffset);
    else
        engine::log::warning("Sale: the store is not running; nothing is bought");
    Close();
}

void Sales::OnCloseBtnClick() {
    services::click();
    Close();
}

void Sales::AfterClose() {
    // The base class finishes first, then the pause that buy set is lifted.
    Dialog::AfterClose();
    ShareClass::Pause = false;
}
