/*
 * Runs the coin shop dialog. On each enabling it writes the labels, works out from a stored start
 * time how many seconds of the special offer are left, and shows or hides the pack to match. While
 * the offer lasts, a routine recomputes the rest every second from the same stored time. A
 * purchase hands the coin amount and the product to the store and closes the dialog, after which a
 * rewarded ad may be offered.
 */
#include "connect/space_shangc.h"

#include "connect/connect_util.h"
#include "engine/core/log.h"
#include "engine/io/format.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/new_celue.h"
#include "services/quendle_in_apps_integration.h"
#include "services/spesale.h"

namespace {

constexpr float kWithOffer = 1680;
constexpr float kOceanWithout = 1280;
constexpr float kSpaceWithout = 1370;
constexpr float kPanelWidth = 960;

void setLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

}  // namespace

void space_shangc::awake() {
    single = this;
}

// Clears single only if it still names this shop, so a newer one that took its place stays
// registered.
void space_shangc::onDestroy() {
    if (single.get() == this) single = nullptr;
}

void space_shangc::open() {
    FlurryManager::LogEvent("[Shangc]" + ShareClass::scen);
    FlurryManager::LogEvent("[Shangc]Total");
    connect::playSound(frame::kClickSound);
    DialogManager::Show(kName);
}

void space_shangc::shangcbtn() {
    DialogAnimationTool::zhepanl = ShareClass::zhepanl;
    object().setActive(true);
    DialogAnimationTool::Show(object(), kPopScale);
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(true);
}

void space_shangc::onEnable() {
    setLabel(TextBest, connect::text("Best", "Best"));
    setLabel(TextValue, connect::text("Value", "Value"));
    setLabel(TextMost, connect::text("Most", "Most"));
    setLabel(TextPopular, connect::text("Popular", "Popular"));
    const std::string extra = connect::text("Extra", "Extra");
    const std::array<const engine::Handle<engine::Text>*, 4> extras{&extra50, &extra30, &extra20,
                                                                    &extra10};
    const std::array<const char*, 4> shares{"50%", "30%", "20%", "10%"};
    for (std::size_t i = 0; i < extras.size(); ++i) {
        const std::string prefix = ocean ? std::string("<color=#5e019f>") + shares[i] + "</color> "
                                         : std::string(shares[i]) + " ";
        setLabel(*extras[i], prefix + extra);
    }
    setLabel(shopText, connect::text("SHOP", "SHOP"));

    const bool eligible = NewCelue::SpecialOfferAvailable(connect::daysSinceInstall());
    engine::Preferences& prefs = connect::prefs();
    // The first enabling starts the hour, whether or not the offer is available; later ones keep
    // the stored time.
    if (!prefs.hasKey(kOfferTimeKey)) prefs.setString(kOfferTimeKey, connect::nowText());
    time = 0;
    if (eligible) {
        NewCelue::specialOfferTimeLimitation("1");
        time = timeSecond();
        engine::log::info("time" + std::to_string(time));
    }
    engine::RectTransform* panel = sc.get();
    if (eligible && time >= 1) {
        if (panel) panel->setSizeDelta({panel->sizeDelta().x, kWithOffer});
        if (engine::Object* pack = special.get()) pack->setActive(true);
        // An earlier countdown is stopped first, or two would run side by side.
        stopRoutine("countdown");
        startRoutine(countdown(), "countdown");
        lamps(true);
    } else {
        if (engine::Object* pack = special.get()) pack->setActive(false);
        if (panel)
            panel->setSizeDelta({panel->sizeDelta().x, ocean ? kOceanWithout : kSpaceWithout});
        lamps(false);
    }
    if (AD::removeAdsState() == 2)
        for (const auto& entry : ADs)
            if (engine::Object* o = entry.get()) o->setActive(false);
}

void space_shangc::lamps(bool on) {
    if (ocean) return;
    for (engine::Image* lamp : {zuo.get(), you.get()})
        if (lamp && deng[on ? 1 : 0]) lamp->setSprite(deng[on ? 1 : 0]);
}

int space_shangc::timeSecond() {
    const std::optional<double> elapsed = connect::secondsSinceStored(kOfferTimeKey);
    if (!elapsed || *elapsed < 0 || *elapsed >= kOfferSeconds) return 0;
    return static_cast<int>(kOfferSeconds - *elapsed);
}

// Takes the rest from the stored time on each pass instead of subtracting one, so a late wake-up
// cannot make the label drift.
engine::Routine space_shangc::countdown() {
    while (time > 0) {
        const std::optional<double> elapsed = connect::secondsSinceStored(kOfferTimeKey);
        if (!elapsed || *elapsed < 0) {
            // The clock went back: the offer has ended, and the shop closes the way every dialog
            // does, so no mask or current dialog is left behind.
            time = 0;
            Close();
            co_return;
        }
        time = *elapsed >= kOfferSeconds ? 0 : static_cast<int>(kOfferSeconds - *elapsed);
        // 605 seconds left are shown as 0:10:05.
        setLabel(timeText, engine::culture::format("{0}:{1:00}:{2:00}", time / 3600,
                                                   (time % 3600) / 60, time % 60));
        // Leaves without another wait, so the pack goes as soon as the label reads zero.
        if (time <= 0) break;
        co_await engine::seconds(1);
    }
    if (engine::Object* pack = special.get()) pack->setActive(false);
    if (engine::RectTransform* panel = sc.get()) panel->setSizeDelta({kPanelWidth, kSpaceWithout});
}

// Accepts 0 to 6, the indexes of coin. Product numbers start at 10, so with the default amounts n
// = 2 asks for product 12 and 750 coins. The amount is set before BuyProductID so that it is in
// place when the purchase starts.
void space_shangc::buyAction(int n) {
    if (n < 0 || n >= static_cast<int>(coin.size())) return;
    Spesale::speflag = false;
    QuendleInAppsIntegration::Appcoin = coin[static_cast<std::size_t>(n)];
    ShareClass::isSuccessAd = true;
    if (QuendleInAppsIntegration* store = QuendleInAppsIntegration::THIS.get())
        store->BuyProductID(n + 10);
    connect::playSound(frame::kClickSound);
    Close();
}

void space_shangc::OnCloseBtnClick() {
    connect::playSound(frame::kClickSound);
    Close();
}

// The free-coins dialog follows only in the space game and with a rewarded ad already loaded.
void space_shangc::AfterClose() {
    Dialog::AfterClose();
    AD* ad = AD::ad.get();
    if (AD::isSpaceGame && ad && ad->isRewardAdLoaded())
        DialogManager::Show("Connect/FreeCoins_Con");
}
