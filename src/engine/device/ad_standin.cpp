/*
 * Plays the part of an ad library: calls from the game are journalled, change a small shared state
 * and get their answers later on the library's own thread. A load posts a delayed answer that sets
 * a loaded flag; a show uses that flag up, puts the advert on screen and takes the game out of the
 * foreground; poll runs the countdown, and closeAdvert brings the game back and starts the next
 * load. The flags, stored listeners and current advert are shared by the game's calls and the
 * library thread, so mutex_ guards them. Journal entries and listener calls are made with mutex_
 * released, so a listener may call straight back into the library.
 */
#include "engine/device/ad_standin.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json.h"

namespace engine {

// Only the fills come from the settings. The delays keep their defaults, so a load answers after
// 300 ms and mediation reports 500 ms after onCreate.
AdStandInConfig AdStandInConfig::desktop(const Settings& settings) {
    AdStandInConfig config;
    config.fill = settings.adverts;
    return config;
}

AdStandInConfig AdStandInConfig::scripted() {
    AdStandInConfig config;
    // With no delay set, initialize never posts the remote configuration; it arrives only through
    // deliverRemoteConfig().
    config.remoteConfigDelay = std::nullopt;
    // Zero is not the same as unset: onCreate still posts the mediation report, just without a
    // wait. The countdown keeps its 5 seconds, which pass only through poll.
    config.mediationDelay = ms(0);
    config.loadDelay = ms(0);
    return config;
}

// --- the advert objects the library hands out

class InterstitialStandIn final : public InterstitialAd {
public:
    // Holds no state of its own, so all interstitial objects from one library share one loaded
    // flag and one listener. The reference does not keep the library alive: it must outlive this
    // object.
    explicit InterstitialStandIn(AdLibraryStandIn& library) : library_(library) {}
    void load(InterstitialAdListener listener) override {
        library_.journal_.call("ads", "interstitial.load");
        library_.loadInterstitial(std::move(listener));
    }
    bool isLoaded() override {
        // Copied out under the lock so that the journal is written after the lock is released.
        bool loaded;
        {
            std::lock_guard lock(library_.mutex_);
            loaded = library_.interstitialLoaded_;
        }
        library_.journal_.call("ads", "interstitial.isLoaded", loaded ? "true" : "false");
        return loaded;
    }

private:
    AdLibraryStandIn& library_;
};

// A handle on the library's single banner: its calls change the library's banner fields, which
// bannerOnScreen() reads. Like the interstitial handle, it must not outlive the library.
class BannerStandIn final : public BannerView {
public:
    explicit BannerStandIn(AdLibraryStandIn& library) : library_(library) {}
    void setPosition(int position) override {
        library_.journal_.call("ads", "banner.setPosition", std::to_string(position));
        std::lock_guard lock(library_.mutex_);
        // Any value other than Top's counts as Bottom, so an unknown position still gives a valid
        // one.
        library_.bannerPosition_ = position == static_cast<int>(BannerPosition::Top)
                                       ? BannerPosition::Top
                                       : BannerPosition::Bottom;
    }
    void load(BannerAdListener listener) override {
        library_.journal_.call("ads", "banner.load");
        library_.loadBanner(std::move(listener));
    }
    void setVisibility(bool visible) override {
        library_.journal_.call("ads", "banner.setVisibility", visible ? "true" : "false");
        std::lock_guard lock(library_.mutex_);
        library_.bannerVisible_ = visible;
    }
    void destroy() override {
        library_.journal_.call("ads", "banner.destroy");
        std::lock_guard lock(library_.mutex_);
        library_.bannerDestroyed_ = true;
    }

private:
    AdLibraryStandIn& library_;
};

// --- AdLibraryStandIn

AdLibraryStandIn::AdLibraryStandIn(AdStandInConfig config, DeviceJournal& journal,
                                   Foreground& foreground)
    : config_(std::move(config)), journal_(journal), foreground_(foreground) {}

AdLibraryStandIn::~AdLibraryStandIn() = default;

// The callback is journalled even when fn is empty, so the journal shows the event whether or not
// the game listens for it. The journal entry comes before the call, which puts anything the
// listener journals after it.
void AdLibraryStandIn::deliver(std::string name, std::function<void()> fn,
                               std::chrono::milliseconds delay) {
    thread_.postAfter(delay, [this, name = std::move(name), fn = std::move(fn)] {
        journal_.callback("ads", name);
        if (fn) fn();
    });
}

void AdLibraryStandIn::addTestDevice(const std::string& id) {
    journal_.call("ads", "addTestDevices", id);
}

void AdLibraryStandIn::setAttributionEnabled(bool enabled) {
    journal_.call("ads", "setAttribution", enabled ? "true" : "false");
}

void AdLibraryStandIn::initialize(const std::string& activity, const std::string& domain,
                                  const std::string& localConfig) {
    // The library reads the advert slots from the local configuration until the remote one
    // arrives; a configuration it cannot read leaves it with none.
    std::string slots;
    // Only the keys of the "ad" object are used: {"ad": {"a": 1, "b": 2}} gives "a,b". On either
    // error the list stays empty and initialization carries on.
    json::Result<json::Value> parsed = json::parse(localConfig);
    if (!parsed) {
        log::error("Ad library: the local configuration is not valid JSON at " +
                   parsed.error.where());
    } else if (auto ad = parsed->find("ad"); ad == parsed->end() || !ad->is_object()) {
        log::error("Ad library: the local configuration has no \"ad\" object");
    } else {
        for (const auto& [slot, value] : ad->items()) slots += (slots.empty() ? "" : ",") + slot;
    }
    journal_.call("ads", "initialize", activity + " " + domain + " slots=" + slots);
    bool pending;
    {
        std::lock_guard lock(mutex_);
        pending = config_.configUpdatePending;
    }
    // Both conditions are needed: an update must be pending at this moment and a delay must be
    // set. Marking one pending later does not post anything by itself.
    if (pending && config_.remoteConfigDelay) {
        thread_.postAfter(*config_.remoteConfigDelay, [this] { deliverRemoteConfigNow(); });
    }
}

// Runs on the library thread. The listener is looked up at delivery, so one set after initialize
// but before the delay ends is still called.
void AdLibraryStandIn::deliverRemoteConfigNow() {
    std::function<void()> listener;
    {
        std::lock_guard lock(mutex_);
        listener = configListener_;
        // Cleared before the listener runs, so a listener that calls checkConfigUpdate gets false.
        // It is cleared even when there is no listener.
        config_.configUpdatePending = false;
    }
    journal_.callback("ads", "onConfigCenterUpdated", listener ? "" : "no listener");
    if (listener) listener();
}

void AdLibraryStandIn::setConfigCenterUpdateListener(std::function<void()> onUpdated) {
    journal_.call("ads", "setOnConfigCenterUpdateListener");
    std::lock_guard lock(mutex_);
    configListener_ = std::move(onUpdated);
}

// Asking does not use the update up: the answer stays true until a delivery or
// setConfigUpdatePending(false). The activity is ignored.
bool AdLibraryStandIn::checkConfigUpdate(const std::string&) {
    bool pending;
    {
        std::lock_guard lock(mutex_);
        pending = config_.configUpdatePending;
    }
    journal_.call("ads", "checkConfigUD", pending ? "true" : "false");
    return pending;
}

void AdLibraryStandIn::setPreferredBannerSize(int size) {
    journal_.call("ads", "setPreferedBannerSize", std::to_string(size));
}

void AdLibraryStandIn::setEventReporter() {
    journal_.call("ads", "setEventReporter");
}

void AdLibraryStandIn::setMediationInitListener(std::function<void()> onInitialized) {
    journal_.call("ads", "setMediationInitListener");
    std::lock_guard lock(mutex_);
    mediationListener_ = std::move(onInitialized);
}

void AdLibraryStandIn::onCreate(const std::string& activity) {
    journal_.call("ads", "onCreate", activity);
    // The delays and the countdown length never change after construction, so they are read
    // without the lock; the fills and the pending flag do change and need it.
    if (config_.mediationDelay)
        thread_.postAfter(*config_.mediationDelay, [this] { reportMediationReadyNow(); });
}

// Takes the listener at delivery, as the remote configuration does, so it may be set after
// onCreate as long as the report has not run yet.
void AdLibraryStandIn::reportMediationReadyNow() {
    std::function<void()> listener;
    {
        std::lock_guard lock(mutex_);
        listener = mediationListener_;
    }
    journal_.callback("ads", "onMediationInitialized", listener ? "" : "no listener");
    if (listener) listener();
}

void AdLibraryStandIn::onStart(const std::string& a) {
    journal_.call("ads", "onStart", a);
}
void AdLibraryStandIn::onResume(const std::string& a) {
    journal_.call("ads", "onResume", a);
}
void AdLibraryStandIn::onPause(const std::string& a) {
    journal_.call("ads", "onPause", a);
}
void AdLibraryStandIn::onStop(const std::string& a) {
    journal_.call("ads", "onStop", a);
}
void AdLibraryStandIn::onDestroy(const std::string& a) {
    journal_.call("ads", "onDestroy", a);
}

std::shared_ptr<InterstitialAd> AdLibraryStandIn::getInterstitialAd(const std::string& slot) {
    journal_.call("ads", "getInterstitialAd", slot);
    return std::make_shared<InterstitialStandIn>(*this);
}

std::shared_ptr<BannerView> AdLibraryStandIn::newBannerView(const std::string& slot,
                                                            const std::string& activity, int mode) {
    journal_.call("ads", "newAdViewClient", slot + " " + activity + " " + std::to_string(mode));
    std::lock_guard lock(mutex_);
    // A new view starts not destroyed and not loaded, so it stays off screen until its own load
    // succeeds. Visibility and position belong to the library and carry over from the view before.
    bannerDestroyed_ = false;
    bannerLoaded_ = false;
    return std::make_shared<BannerStandIn>(*this);
}

void AdLibraryStandIn::loadInterstitial(InterstitialAdListener listener) {
    bool fill;
    {
        std::lock_guard lock(mutex_);
        // Kept for the later onShow and onDismiss, while the posted task holds its own copy for
        // the answer to this load. A newer load replaces the kept one at once, before it has been
        // answered.
        interstitialListener_ = listener;
        // The outcome is fixed when the load is requested. With a 300 ms delay, a setFill made 100
        // ms in affects the next load, not this one.
        fill = config_.fill.interstitialFill;
    }
    thread_.postAfter(config_.loadDelay, [this, fill, listener = std::move(listener)] {
        {
            std::lock_guard lock(mutex_);
            // Set before the listener is called, so onSuccess can show the advert straight away. A
            // failed load also clears the flag left by an earlier success.
            interstitialLoaded_ = fill;
        }
        journal_.callback("ads", fill ? "interstitial.onSuccess" : "interstitial.onFailure");
        const auto& fn = fill ? listener.onSuccess : listener.onFailure;
        if (fn) fn();
    });
}

void AdLibraryStandIn::loadRewardAd(RewardedAdListener listener) {
    journal_.call("ads", "loadRewardAd");
    loadRewarded(std::move(listener), config_.loadDelay);
}

// Works as loadInterstitial does, with the fill fixed at the request and the listener kept for the
// show, the reward and the dismissal.
void AdLibraryStandIn::loadRewarded(RewardedAdListener listener, std::chrono::milliseconds delay) {
    bool fill;
    {
        std::lock_guard lock(mutex_);
        rewardedListener_ = listener;
        fill = config_.fill.rewardedFill;
    }
    thread_.postAfter(delay, [this, fill, listener = std::move(listener)] {
        {
            std::lock_guard lock(mutex_);
            rewardedLoaded_ = fill;
        }
        journal_.callback("ads", fill ? "rewarded.onSuccess" : "rewarded.onFailure");
        const auto& fn = fill ? listener.onSuccess : listener.onFailure;
        if (fn) fn();
    });
}

// The listener is not stored, since the banner reports nothing after the answer to its load.
void AdLibraryStandIn::loadBanner(BannerAdListener listener) {
    bool fill;
    {
        std::lock_guard lock(mutex_);
        fill = config_.fill.bannerFill;
    }
    thread_.postAfter(config_.loadDelay, [this, fill, listener = std::move(listener)] {
        {
            std::lock_guard lock(mutex_);
            bannerLoaded_ = fill;
        }
        journal_.callback("ads", fill ? "banner.onSuccess" : "banner.onFailure");
        const auto& fn = fill ? listener.onSuccess : listener.onFailure;
        if (fn) fn();
    });
}

bool AdLibraryStandIn::isRewardAdLoaded() {
    bool loaded;
    {
        std::lock_guard lock(mutex_);
        loaded = rewardedLoaded_;
    }
    journal_.call("ads", "isRewardAdLoaded", loaded ? "true" : "false");
    return loaded;
}

bool AdLibraryStandIn::showInterAd(const std::string& slot, int placeId) {
    InterstitialAdListener listener;
    bool shown = false;
    {
        std::lock_guard lock(mutex_);
        // Checked and cleared under one lock, so one load pays for one show. An advert of either
        // kind on screen blocks the other, and a refused show leaves the loaded flag as it was.
        if (interstitialLoaded_ && !advert_) {
            interstitialLoaded_ = false;
            advert_ = AdvertOnScreen{AdvertKind::Interstitial, placeId, config_.countdownSeconds};
            listener = interstitialListener_;
            shown = true;
        }
    }
    journal_.call("ads", "showInterAd",
                  slot + " " + std::to_string(placeId) + (shown ? " true" : " false"));
    // A refusal reaches the caller only as false: the game stays in the foreground and no listener
    // is called.
    if (!shown) return false;
    journal_.record("ads", JournalKind::Screen, "advertShown", "interstitial");
    // Called after the lock is released, so code that reacts to leaving the foreground can query
    // the library without deadlocking.
    foreground_.leave("interstitial");
    auto onShow = listener.onShow;
    // Posted to the library thread, so onShow may run before or after this call returns.
    deliver("interstitial.onShow", [onShow] {
        if (onShow) onShow({"test", "test-interstitial"});
    });
    return true;
}

bool AdLibraryStandIn::showReward() {
    RewardedAdListener listener;
    bool shown = false;
    {
        std::lock_guard lock(mutex_);
        if (rewardedLoaded_ && !advert_) {
            rewardedLoaded_ = false;
            // The place is 0 because a rewarded show is not given one.
            advert_ = AdvertOnScreen{AdvertKind::Rewarded, 0, config_.countdownSeconds};
            listener = rewardedListener_;
            shown = true;
        }
    }
    journal_.call("ads", "showReward", shown ? "true" : "false");
    if (!shown) return false;
    journal_.record("ads", JournalKind::Screen, "advertShown", "rewarded");
    foreground_.leave("video");
    auto onShow = listener.onShow;
    deliver("rewarded.onShow", [onShow] {
        if (onShow) onShow({"test", "test-rewarded"});
    });
    return true;
}

std::optional<AdvertOnScreen> AdLibraryStandIn::advertOnScreen() const {
    std::lock_guard lock(mutex_);
    return advert_;
}

BannerOnScreen AdLibraryStandIn::bannerOnScreen() const {
    std::lock_guard lock(mutex_);
    // Visibility starts out true, so a successful load is enough to show the banner without a
    // setVisibility call.
    return {bannerLoaded_ && bannerVisible_ && !bannerDestroyed_, bannerPosition_};
}

void AdLibraryStandIn::poll(float dt) {
    std::function<void()> reward;
    {
        std::lock_guard lock(mutex_);
        if (!advert_) return;
        // Clamped so the countdown never goes negative: 0.3 seconds left and a dt of 0.5 give 0,
        // and the reward is earned in that same call. An interstitial counts down too, but nothing
        // happens at 0.
        advert_->secondsLeft = std::max(0.f, advert_->secondsLeft - dt);
        if (advert_->kind == AdvertKind::Rewarded && advert_->secondsLeft <= 0 &&
            !advert_->rewardEarned) {
            // Makes the reward pay once: the advert stays on screen at 0 until it is closed, and
            // later polls take the return below.
            advert_->rewardEarned = true;
            reward = rewardedListener_.onFinishWithReward;
        } else {
            return;
        }
    }
    journal_.record("ads", JournalKind::Screen, "countdownDone", "rewarded");
    // The reward is journalled and paid while the advert is still up, without waiting for it to be
    // closed.
    deliver("rewarded.onFinishWithReward", std::move(reward));
}

void AdLibraryStandIn::closeAdvert() {
    std::optional<AdvertOnScreen> closed;
    InterstitialAdListener interstitial;
    RewardedAdListener rewarded;
    {
        std::lock_guard lock(mutex_);
        // Taking the advert off under the lock makes a second close do nothing. It also ends the
        // countdown, so a video closed with time left can no longer earn its reward.
        closed = std::exchange(advert_, std::nullopt);
        interstitial = interstitialListener_;
        rewarded = rewardedListener_;
    }
    if (!closed) return;
    const bool video = closed->kind == AdvertKind::Rewarded;
    journal_.record("ads", JournalKind::Screen, "advertClosed",
                    video ? (closed->rewardEarned ? "rewarded, reward earned"
                                                  : "rewarded, closed early: no reward")
                          : "interstitial");
    // Passes the same word that the show gave to leave().
    foreground_.comeBack(video ? "video" : "interstitial");
    // The library loads the next advert by itself once one has been shown.
    if (video) {
        // onDismiss is copied here before the next line moves the whole listener into the reload;
        // swapping the two would post an empty callback.
        deliver("rewarded.onDismiss", rewarded.onDismiss);
        loadRewarded(std::move(rewarded), config_.loadDelay);
    } else {
        deliver("interstitial.onDismiss", interstitial.onDismiss);
        // The reload reads the fill as it is now, so a setFill made while the advert was up
        // decides it.
        loadInterstitial(std::move(interstitial));
    }
}

// Changes only loads requested from now on; an advert already loaded can still be shown.
void AdLibraryStandIn::setFill(AdvertKind kind, bool fill) {
    std::lock_guard lock(mutex_);
    (kind == AdvertKind::Rewarded ? config_.fill.rewardedFill : config_.fill.interstitialFill) =
        fill;
}

void AdLibraryStandIn::setBannerFill(bool fill) {
    std::lock_guard lock(mutex_);
    config_.fill.bannerFill = fill;
}

void AdLibraryStandIn::setConfigUpdatePending(bool pending) {
    std::lock_guard lock(mutex_);
    config_.configUpdatePending = pending;
}

// Posted rather than called directly, so the listener runs on the library thread as it does after
// initialize. It needs neither a pending update nor an earlier initialize.
void AdLibraryStandIn::deliverRemoteConfig() {
    thread_.post([this] { deliverRemoteConfigNow(); });
}

void AdLibraryStandIn::reportMediationReady() {
    thread_.post([this] { reportMediationReadyNow(); });
}

bool AdLibraryStandIn::flush() {
    return thread_.flush();
}

}  // namespace engine
