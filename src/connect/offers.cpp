/*
 * Decides when the offers around play appear, from ad, server and preference state, and mostly
 * hands the showing over to DialogManager. The special-offer button registers a low-balance
 * callback with scjinbi, so isSpecial runs at start and again when that callback fires. isSpecial
 * stamps the offer's start in preferences and sets the first value of time; the countdown routine
 * then keeps time in step with that stamp. The stamp must exist before the countdown runs.
 */
#include "connect/offers.h"

#include "connect/connect_util.h"
#include "connect/space_shangc.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/events/event_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/new_celue.h"
#include "services/scjinbi.h"

namespace {

void setLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

}  // namespace

// --- the free-coins video dialog

void EncourageBtnControl::onEnable() {
    setLabel(ebcTitle, connect::text("Free Coins", "Free Coins"));
    setLabel(ebcSubTitle,
             engine::culture::format(
                 connect::text("FreeContent3", "Watch a video to get {0} free coins!"), ""));
    setLabel(WatchText, connect::text("WATCH", "WATCH"));
}

// Without a loaded reward video the press changes nothing and the dialog stays open. The counter
// rises before the video plays, so it counts started videos, not finished ones.
void EncourageBtnControl::WatchEncourageVedio() {
    AD* ad = AD::ad.get();
    if (!ad || !ad->isRewardAdLoaded()) return;
    engine::Preferences& prefs = connect::prefs();
    prefs.setInt(kWatchedKey, prefs.getInt(kWatchedKey, 0) + 1);
    ad->is_space = true;
    AD::rewardAdIsloading = true;
    EventManager::TriggerEvent("RewardBtn");
    Close();
    ad->ShowReward(RewardType::Default);
}

// Walks from the panel up through its parents, starting with the panel itself, and is true once it
// meets this dialog's own object.
bool EncourageBtnControl::holds(const engine::Object& panel) const {
    for (const engine::Object* o = &panel; o; o = o->parent())
        if (o == &object()) return true;
    return false;
}

void EncourageBtnControl::showEncouragePl() {
    engine::Object* panel = freeCoinsPl.get();
    if (!panel || panel->activeInHierarchy()) return;
    panel->setActive(true);
    if (holds(*panel)) {
        Display();
        return;
    }
    // A panel outside this dialog is not opened through Display, so the shared mask has to be
    // raised by hand; closeEncouragePl lowers it the same way.
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(true);
}

void EncourageBtnControl::closeEncouragePl() {
    engine::Object* panel = freeCoinsPl.get();
    if (!panel || !panel->activeInHierarchy()) return;
    // Hiding this dialog's own panel alone would leave it current: the next back key would close
    // nothing the player sees.
    if (holds(*panel)) {
        Close();
        return;
    }
    panel->setActive(false);
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(false);
}

// --- the special-offer button

void Special::start() {
    single = this;
    // The callback captures nothing and looks the button up through single on each call, so it
    // does nothing once single is empty.
    scjinbi::lowBalance = [] {
        if (Special* button = single.get()) button->isSpecial();
    };
    isSpecial();
}

void Special::onDestroy() {
    // A newer button may already have taken over single and the callback; clearing them then would
    // cut off the new button.
    if (single.get() == this) {
        single = nullptr;
        scjinbi::lowBalance = nullptr;
    }
}

void Special::onEnable() {
    setLabel(spOff, connect::text("special off", "special off"));
}

void Special::isSpecial() {
    if (NewCelue::specialOfferTimeLimitation() == "0" ||
        !NewCelue::SpecialOfferAvailable(connect::daysSinceInstall())) {
        object().setActive(false);
        return;
    }
    engine::Preferences& prefs = connect::prefs();
    // Stamped on the first eligible call and kept afterwards, so later calls continue the same
    // countdown instead of starting a new one.
    if (!prefs.hasKey(space_shangc::kOfferTimeKey))
        prefs.setString(space_shangc::kOfferTimeKey, connect::nowText());
    time = space_shangc::timeSecond();
    if (time == 0) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    // isSpecial can run again during a countdown; stopping the old routine first keeps a single
    // one writing time and the label.
    stopRoutine("countdown");
    startRoutine(countdown(), "countdown");
}

engine::Routine Special::countdown() {
    engine::Tweens& tweens = connect::tweens();
    // The first second shows the time read when the button started.
    bool first = true;
    while (time > 0) {
        if (!first) {
            const std::optional<double> elapsed =
                connect::secondsSinceStored(space_shangc::kOfferTimeKey);
            // With no elapsed value, or a negative one as after the clock was set back, the time
            // left is unknown and the button hides.
            if (!elapsed || *elapsed < 0) {
                object().setActive(false);
                co_return;
            }
            // Computed from the stamp rather than counted down, so late frames do not add up. The
            // cast drops fractions: 0.6 s left becomes 0, which shows 00:00 and ends the loop.
            time = *elapsed >= space_shangc::kOfferSeconds
                       ? 0
                       : static_cast<int>(space_shangc::kOfferSeconds - *elapsed);
        }
        first = false;
        setLabel(timeText, engine::culture::format("{0:00}:{1:00}", (time % 3600) / 60, time % 60));
        if (time <= 0) break;
        engine::Object* picture = Imagetran.get();
        // Under a mask the button rests at scale 1 without sparkles. Both branches wait one second
        // in total, which keeps the label ticking evenly.
        if (connect::maskShown()) {
            if (engine::Object* sparkles = lizi.get()) sparkles->setActive(false);
            if (picture) engine::tweenScale(tweens, *picture, 1, 0.5f).setLink(*picture);
            co_await engine::seconds(1);
        } else {
            if (engine::Object* sparkles = lizi.get()) sparkles->setActive(true);
            if (picture) engine::tweenScale(tweens, *picture, vec, 0.5f).setLink(*picture);
            co_await engine::seconds(0.5f);
            // Looked up again because the picture may have gone during the wait.
            if (engine::Object* p = Imagetran.get())
                engine::tweenScale(tweens, *p, engine::Vec3{vec1.x, vec1.y, 1}, 0.5f).setLink(*p);
            co_await engine::seconds(0.5f);
        }
    }
    object().setActive(false);
}

void Special::OnSpecialBtnClcik() {
    DialogManager::Show("Connect/Sales_Con");
}

// --- the remove-ads offer

void removeADReview::isReview() {
    if (AD::removeAdsState() == 2) return;
    if (!NewCelue::single) return;
    const std::vector<int>& levels = NewCelue::single->config.Strategies.RemoveADS_Level;
    // An empty list from the server switches the offer off, as a first entry of 0 does.
    if (levels.empty() || levels.front() == 0) return;
    engine::Preferences& prefs = connect::prefs();
    // The key holds the guan at which the offer last showed, so replaying that level or an earlier
    // one stays quiet. The default of 0 also blocks the offer at guan 0.
    if (prefs.getInt(kReviewKey, 0) >= ShareClass::guan) return;
    for (int level : levels)
        if (level == ShareClass::guan + 1) {
            // Stored before the delayed Show, so a second call within that half second is already
            // blocked.
            prefs.setInt(kReviewKey, ShareClass::guan);
            DialogManager::Show(kName, 0.5f);
            return;
        }
}

void removeADReview::onEnable() {
    setLabel(rarTitle, connect::text("NoAds", "NO ADS"));
    setLabel(rarsubTitle,
             connect::text("FreeContent2", "You can make any purchase to remove ads immediately!"));
    setLabel(LatterText, connect::text("Later", "Later"));
    setLabel(go, connect::text("GO", "Go"));
}

void removeADReview::guanbtn() {
    connect::playSound(frame::kClickSound);
    Close();
}

void removeADReview::goRemoveAd() {
    guanbtn();
    DialogManager::Show(space_shangc::kName);
}

// --- the level screen's buttons

void ComponentInterface::start() {
    _instance = this;
}

void ComponentInterface::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void ComponentInterface::OnShopBtnClick() {
    space_shangc::open();
}

void ComponentInterface::OnPauseBtnClick() {
    DialogManager::Show("Connect/Pause_Con");
}

void ComponentInterface::OnRewardBtnClick() {
    DialogManager::Show("Connect/FreeCoins_Con");
}

void ComponentInterface::OnSpecialBtnClick() {
    DialogManager::Show("Connect/Sales_Con");
}
