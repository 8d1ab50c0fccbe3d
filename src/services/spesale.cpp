/*
 * Shows the mega deal and hands its purchase to the store. open brings the mask and the dialog up
 * directly, and enabling the dialog fills in its texts. buy leaves the coin amount and the flags
 * in static fields before it requests the product, then closes the dialog.
 */
#include "services/spesale.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/language/sp_language_service.h"
#include "frame/sound/play_sound.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/quendle_in_apps_integration.h"

namespace {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(0);
}

void setText(const engine::Handle<engine::Text>& label, std::string_view key,
             std::string_view fallback) {
    // The English fallback goes along with the key for a text the language service cannot supply.
    if (engine::Text* t = label.get())
        t->setText(Language::sp_LanguageService::Instance().GetStringByKey(key, fallback));
}

}  // namespace

void Spesale::onEnable() {
    setText(SpesaleTitle, "special off", "MEGA DEAL");
    setText(SpesaleSubTitle, "special1", "Limited Time Sale !");
    setText(GETText, "Purchase", "GET NOW");
    setText(more, "MORE", "MOre");
}

void Spesale::buy() {
    speflag = true;
    QuendleInAppsIntegration::Appcoin = kCoins;
    click();
    ShareClass::isSuccessAd = true;
    // Without a running store nothing is requested, but the dialog closes all the same.
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(kProduct);
    Close();
}

void Spesale::OnCloseBtnClick() {
    click();
    Close();
}

void Spesale::open() {
    if (AD::removeAdsState() == 2)
        if (engine::Object* ads = ADobj.get()) ads->setActive(false);
    click();
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(true);
    object().setActive(true);
    // The resting scale of this dialog is 0.8, not full size.
    engine::tweenScale(engine::Engine::current()->tweens(), object(), 0.8f, 0.3f).setLink(object());
    FlurryManager::LogEvent("[special]" + ShareClass::scen);
}
