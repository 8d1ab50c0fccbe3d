/*
 * Offers a rewarded video, a paid rating or both on a panel that is copied from a scene object
 * each time. freeAction runs on the scene's original: it decides what to offer, places a copy
 * under the mask, records it in spce_free and starts its countdown. The button handlers then run
 * on the copy, and backbtn shrinks it, destroys it and hides the mask. The wait for the next video
 * is worked out from a stored moment, so it carries on across openings.
 */
#include "services/space_freepanl.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "frame/sound/play_sound.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/scjinbi.h"

namespace {

// Shared by the scale tween and the delay before destruction in backbtn, so the panel has time to
// shrink before it goes.
constexpr float kScaleTime = 0.3f;
const engine::Color kDimmed = engine::Color::bytes(200, 200, 200, 100);
const engine::Color kReadyText = engine::Color::bytes(26, 101, 145);

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(0);
}

void hideMask() {
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(false);
}

}  // namespace

void space_Freepanl::freeAction() {
    // Below 60 in this counter nothing is offered, and the mask is hidden so that it does not stay
    // over the screen.
    if (prefs().getInt(ShareClass::FINISHNUM(), 0) < kLevelsBeforeOffer) {
        hideMask();
        return;
    }
    bool rate = false;
    // The rating is offered four times at most: a missing counter becomes 1, the values 1 to 3 go
    // up by one, and at 4 the offer stops. Once the rated key exists the counter is no longer
    // touched.
    if (!prefs().hasKey(kRatedKey)) {
        if (prefs().hasKey(kRateOffersKey)) {
            const int v = prefs().getInt(kRateOffersKey, 0);
            if (v <= kMostRateOffers - 1) {
                prefs().setInt(kRateOffersKey, v + 1);
                rate = true;
            }
        } else {
            prefs().setInt(kRateOffersKey, 1);
            rate = true;
        }
    }
    float h = rate ? kHeightWithRate : kHeight;
    AD* ad = AD::ad.get();
    const bool video = ad && ad->isRewardAdLoaded();
    if (!video) {
        // With neither a video nor a rating there is nothing to show.
        if (!rate) {
            hideMask();
            return;
        }
        // The taller size is for both offers together; the rating alone needs the same 610 as the
        // video alone.
        h = kHeight;
    }
    if (ad) ad->is_space = true;

    engine::Object* mask = ShareClass::zhepanl.get();
    if (!mask) {
        engine::log::warning("space_Freepanl: no mask panel to show the free coins on");
        return;
    }
    mask->setActive(true);
    engine::Object* made = world().instantiateCopy(object(), mask);
    made->setActive(true);
    made->setLocalPosition({0, 0, 0});
    // Starts at scale zero so that Doaction can grow it to full size.
    made->setLocalScale({0, 0, 0});
    engine::RectTransform::of(*made).setSizeDelta({kWidth, h});
    // Set before Doaction(true), which scales the object held in obj.
    obj = made;
    space_Freepanl* panel = made->getComponent<space_Freepanl>();
    myf = panel;
    spce_free = panel;
    if (panel) {
        // Marks the copy as disposable; onDisable destroys marked panels only.
        panel->copy_ = true;
        if (engine::Button* button = panel->jiliobj.get()) button->object().setActive(video);
        if (engine::Object* offer = panel->rateobj.get()) offer->setActive(rate);
    }
    Doaction(true);
    if (video && panel) panel->free();
    // The last branch can only mean the rating, because having neither offer returned above.
    offered = video && rate ? "all" : video ? "jili" : "rate";
    if (panel) panel->offered = offered;
    FlurryManager::LogEvent("[Freepanl]", FlurryManager::GetDictionary("Freepanlload", offered));
}

void space_Freepanl::jili() {
    click();
    // Blocked before the ad is requested, so a second tap cannot request another one.
    setVideo(false);
    if (engine::Text* label = freet.get()) label->setColor(engine::Color::white());
    FlurryManager::LogEvent("[Freehint]jilibtn");
    click();
    if (AD* ad = AD::ad.get()) ad->ShowReward(RewardType::Default);
}

void space_Freepanl::ratebtn() {
    FlurryManager::LogEvent("[RT-2]FreePanl-Special");
    click();
    // Paid only when the rating really opened: elsewhere the offer comes back and would pay
    // again each time.
    if (RtUtil::doRate())
        if (scjinbi* counter = scjinbi::single.get()) counter->addcoin(kRateReward);
    backbtn();
}

void space_Freepanl::backbtn() {
    Doaction(false);
    click();
    // The delayed call goes through a handle, so a panel that has gone in the meantime is not
    // destroyed again, while the mask is still hidden.
    engine::Handle<engine::Object> self(&object());
    invoke("close", kScaleTime, [this, self] {
        if (engine::Object* panel = self.get()) world().destroy(panel);
        hideMask();
    });
}

void space_Freepanl::Doaction(bool n) {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    if (n) {
        // Growing acts on the copy made by freeAction, shrinking on this object, since the close
        // button belongs to the copy itself.
        if (engine::Object* copy = obj.get())
            engine::tweenScale(tweens, *copy, engine::Vec3{1, 1, 1}, kScaleTime).setLink(*copy);
    } else {
        engine::tweenScale(tweens, object(), engine::Vec3{0, 0, 0}, kScaleTime).setLink(object());
    }
}

void space_Freepanl::onDisable() {
    // A disabled copy removes itself, while the scene's original stays for the next freeAction.
    // The destroying() check avoids asking again for a destruction already under way.
    if (copy_ && !object().destroying()) world().destroy(&object());
}

void space_Freepanl::onDestroy() {
    // Cleared only by its current owner: an older copy going away must not drop the handle of a
    // newer one.
    if (spce_free.get() == this) spce_free = nullptr;
}

void space_Freepanl::setVideo(bool touchable) {
    // The flag is kept even when the button or its picture is absent, so the state can still be
    // read.
    videoTouchable = touchable;
    if (engine::Button* button = jiliobj.get()) button->setInteractable(touchable);
    if (engine::Image* picture = Freebtn.get())
        picture->setColor(touchable ? engine::Color::white() : kDimmed);
}

void space_Freepanl::setLabel(const std::string& text) {
    countdown = text;
    if (engine::Text* label = freet.get()) label->setText(text);
}

void space_Freepanl::free() {
    // With no stored moment, or one at least an hour old, the button keeps its current state and
    // no wait starts.
    if (!prefs().hasKey(kFreeTimeKey)) return;
    time = prefs().getString(kFreeTimeKey);
    const auto stored = engine::culture::parseDateTime(time);
    if (!stored) {
        engine::log::warning("space_Freepanl: unreadable Freetime \"" + time + "\"");
        return;
    }
    const double elapsed = world().clock().nowLocal().daysSince(*stored) * 86400.0;
    if (elapsed >= kCooldownSeconds) return;
    // The running countdown ends first, so that two of them do not write the label in turn.
    stopRoutine("countdown");
    // The remainder is cut to whole seconds: 3590.4 seconds elapsed leave 9.6, which starts a
    // countdown of 9.
    startRoutine(countdownRoutine(static_cast<int>(kCooldownSeconds - elapsed)), "countdown");
}

engine::Routine space_Freepanl::countdownRoutine(int seconds) {
    setVideo(false);
    // Each tick is measured from the end, not from the last tick: waits end on frame boundaries,
    // and an hour of one-second waits would otherwise run a minute long.
    const double end = world().time().time + seconds;
    for (double left = seconds; left > 1e-6; left = end - world().time().time) {
        // Rounds up, so the label shows a second until it has fully passed; the small margin keeps
        // an error just above a whole number from adding one.
        const int n = static_cast<int>(std::ceil(left - 1e-6));
        setLabel(
            engine::culture::format("{0:00}:{1:00}:{2:00}", n / 3600, (n % 3600) / 60, n % 60));
        // Waits just until the next whole second is due. With 7.98 seconds left the label shows 8
        // and the wait is 0.98, which makes up for a tick that ended late.
        co_await engine::seconds(static_cast<float>(left - (n - 1)));
    }
    setLabel("Watch a video");
    setVideo(true);
    if (engine::Text* label = freet.get()) label->setColor(kReadyText);
}
