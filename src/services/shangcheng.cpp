/*
 * Runs the hint shop from opening to the store request. Enabling the dialog pauses play through
 * ShareClass::Pause, counts the visit and logs it; a purchase leaves its event name and hint
 * amount in static fields of QuendleInAppsIntegration before the product is requested. addflag
 * chooses between the game-screen event names and those built from ShareClass::scen, so it has to
 * be set before the dialog is enabled.
 */
#include "services/shangcheng.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/shared_panels.h"
#include "frame/state/app_services.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/freepanl.h"
#include "services/quendle_in_apps_integration.h"

std::string Shangcheng::Name() {
    return frame::sharedPanelName("Shop");
}

void Shangcheng::start() {
    frame::AppServices* services = frame::AppServices::current();
    if (services && services->indiaPrices())
        if (engine::Text* price = jiage.get()) price->setText(kIndiaPrice);
}

void Shangcheng::onEnable() {
    // The app runs on no Apple platform, whose store would also drop the row.
    if (AD::removeAdsState() == 2) {
        if (engine::Object* row = Adobject.get()) row->setActive(false);
        if (engine::RectTransform* panel = body.get()) panel->setSizeDelta(kSizeWithoutAdRow);
    }
    ShareClass::Pause = true;
    auto& prefs = engine::Engine::current()->prefs();
    prefs.setInt(kOpenCountKey, prefs.getInt(kOpenCountKey, 0) + 1);
    DialogAnimationTool::Show(object(), kPopScale);
    FlurryManager::LogEvent(addflag ? "[Shangc]+Game" : "[Shangc]" + ShareClass::scen);
    FlurryManager::LogEvent("[Shangc]Total");
}

void Shangcheng::onDisable() {
    ShareClass::Pause = false;
}

void Shangcheng::buyAction(int n) {
    // The index must fall inside coin, whose six entries admit 0 to 5; index 5 sets Appcoin to 0.
    if (n < 0 || n >= static_cast<int>(coin.size())) return;
    ShareClass::Pause = true;
    QuendleInAppsIntegration::scstr =
        addflag ? "[Shangc]+Gamebuysuccess" : "[Shangc]" + ShareClass::scen + "buysuccess";
    QuendleInAppsIntegration::Appcoin = coin[static_cast<std::size_t>(n)];
    ShareClass::isSuccessAd = true;
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(n);
    else
        engine::log::warning("Shop: the store is not running; nothing is bought");
    Close();
}

void Shangcheng::BeforClose() {
    Dialog::BeforClose();
    // Cleared so that the next opening is not logged as coming from a game screen. buyAction
    // builds its event name before it calls Close, so it still sees the flag.
    addflag = false;
}

void Shangcheng::AfterClose() {
    Dialog::AfterClose();
    ShareClass::Pause = false;
    Freepanl::freeAction();
}
