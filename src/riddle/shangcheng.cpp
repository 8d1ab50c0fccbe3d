/*
 * Runs the hint shop dialog: it pauses the game while open, counts and reports each opening, and
 * passes a purchase on to the store. The hint amount and report name go into the store's static
 * fields before the purchase starts.
 */
#include "riddle/shangcheng.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/state/share_class.h"
#include "services/flurry_manager.h"
#include "services/quendle_in_apps_integration.h"

void Shangcheng::onEnable() {
    ShareClass::Pause = true;
    auto& prefs = engine::Engine::current()->prefs();
    prefs.setInt(kOpenCountKey, prefs.getInt(kOpenCountKey, 0) + 1);
    // The `+` binds before the `?:`, so the screen's name is added only when `addflag` is false.
    FlurryManager::LogEvent(addflag ? "[Shangc]+Game" : "[Shangc]" + ShareClass::scen);
    FlurryManager::LogEvent("[Shangc]Total");
}

void Shangcheng::onDisable() {
    ShareClass::Pause = false;
}

void Shangcheng::buyAction(int n) {
    if (n < 0 || n >= static_cast<int>(coin.size())) return;
    ShareClass::Pause = true;
    QuendleInAppsIntegration::scstr =
        addflag ? "[Shangc]+Gamebuysuccess" : "[Shangc]" + ShareClass::scen + "buysuccess";
    QuendleInAppsIntegration::Appcoin = coin[static_cast<std::size_t>(n)];
    ShareClass::isSuccessAd = true;
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(n);
    else
        engine::log::warning("Riddle shop: the store is not running; nothing is bought");
    Close();
}

void Shangcheng::BeforClose() {
    Dialog::BeforClose();
    // Cleared at each close, so an opener from a game screen has to set it again.
    addflag = false;
}

void Shangcheng::AfterClose() {
    Dialog::AfterClose();
    ShareClass::Pause = false;
}
