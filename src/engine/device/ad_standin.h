#pragma once
// The native ad library on the desktop and in tests. It answers loads by the fill it is given,
// calls every listener on its own "ad-library" thread, reloads by itself after a show, and puts a
// clearly labelled test advert on screen: the window layer draws it and closes it. A rewarded
// video pays only once its countdown has run out; closing it earlier pays nothing.
//
// Desktop: fills from the settings, answers after realistic delays. Scripted: answers at once,
// the remote configuration and the fills are the test's to give, flush() waits for the callbacks.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/device/ads.h"
#include "engine/device/foreground.h"
#include "engine/device/journal.h"
#include "engine/device/worker_thread.h"
#include "engine/io/settings.h"

namespace engine {

struct AdStandInConfig {
    using ms = std::chrono::milliseconds;

    AdvertOutcomes fill;
    bool configUpdatePending = false;  // checkConfigUD's answer
    // After initialize; nullopt = only when deliverRemoteConfig() is called.
    std::optional<ms> remoteConfigDelay = ms(1000);
    // After onCreate; nullopt = only when reportMediationReady() is called.
    std::optional<ms> mediationDelay = ms(500);
    ms loadDelay = ms(300);
    float countdownSeconds = 5;  // of game time

    static AdStandInConfig desktop(const Settings& settings);
    static AdStandInConfig scripted();
};

enum class AdvertKind { Interstitial, Rewarded };

// The test advert covering the screen.
struct AdvertOnScreen {
    AdvertKind kind = AdvertKind::Interstitial;
    int placeId = 0;
    float secondsLeft = 0;  // the countdown; the reward is earned at 0
    bool rewardEarned = false;
    static constexpr const char* kLabel = "Test advert";
};

struct BannerOnScreen {
    bool shown = false;
    BannerPosition position = BannerPosition::Bottom;
    static constexpr const char* kLabel = "Test banner";
};

class AdLibraryStandIn final : public AdLibrary {
public:
    AdLibraryStandIn(AdStandInConfig config, DeviceJournal& journal, Foreground& foreground);
    ~AdLibraryStandIn() override;

    void addTestDevice(const std::string& id) override;
    void setAttributionEnabled(bool enabled) override;
    void initialize(const std::string& activity, const std::string& domain,
                    const std::string& localConfig) override;
    void setConfigCenterUpdateListener(std::function<void()> onUpdated) override;
    bool checkConfigUpdate(const std::string& activity) override;
    void setPreferredBannerSize(int size) override;
    void setEventReporter() override;
    void setMediationInitListener(std::function<void()> onInitialized) override;
    void onCreate(const std::string& activity) override;
    void onStart(const std::string& activity) override;
    void onResume(const std::string& activity) override;
    void onPause(const std::string& activity) override;
    void onStop(const std::string& activity) override;
    void onDestroy(const std::string& activity) override;
    std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& slot) override;
    std::shared_ptr<BannerView> newBannerView(const std::string& slot, const std::string& activity,
                                              int mode) override;
    bool showInterAd(const std::string& slot, int placeId) override;
    void loadRewardAd(RewardedAdListener listener) override;
    bool isRewardAdLoaded() override;
    bool showReward() override;

    // --- the screen (main thread)
    std::optional<AdvertOnScreen> advertOnScreen() const;
    BannerOnScreen bannerOnScreen() const;
    // The player closes the test advert (its close button, or the back key).
    void closeAdvert();
    // Runs the countdown; main thread, once per frame.
    void poll(float dt);

    // --- scripting
    void setFill(AdvertKind kind, bool fill);
    void setBannerFill(bool fill);
    void setConfigUpdatePending(bool pending);
    void deliverRemoteConfig();
    void reportMediationReady();
    // Waits until the library thread has run every callback posted so far.
    bool flush();
    // A held library delivers nothing until released, so a test can tell which frame a callback
    // lands in.
    void holdCallbacks(bool held) { thread_.hold(held); }
    std::thread::id libraryThreadId() const { return thread_.id(); }

private:
    friend class InterstitialStandIn;
    friend class BannerStandIn;

    // Runs `fn` on the library thread after `delay`, journalled as callback `name`.
    void deliver(std::string name, std::function<void()> fn,
                 std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    void loadInterstitial(InterstitialAdListener listener);
    void loadRewarded(RewardedAdListener listener, std::chrono::milliseconds delay);
    void loadBanner(BannerAdListener listener);
    void deliverRemoteConfigNow();
    void reportMediationReadyNow();

    AdStandInConfig config_;
    DeviceJournal& journal_;
    Foreground& foreground_;

    mutable std::mutex mutex_;
    std::function<void()> configListener_;
    std::function<void()> mediationListener_;
    bool interstitialLoaded_ = false;
    InterstitialAdListener interstitialListener_;
    bool rewardedLoaded_ = false;
    RewardedAdListener rewardedListener_;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = true;
    bool bannerDestroyed_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    std::optional<AdvertOnScreen> advert_;

    // Last, so it stops (and no callback runs) before anything above goes away.
    WorkerThread thread_{"ad-library"};
};

}  // namespace engine
