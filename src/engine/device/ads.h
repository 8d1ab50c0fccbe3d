#pragma once
// The app package's native ad-mediation library, as its client calls it: initialisation with a
// local configuration, the remote configuration arriving later, the mediation set-up, and the
// interstitial, rewarded-video and banner objects with their listeners.
//
// The library calls every listener on threads of its own. A listener may only set flags of its
// client (atomics); anything else (events, preferences, scenes) waits for the main thread.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdShowInfo {
    std::string source;  // the ad network that filled the show
    std::string id;      // its unit id
};

struct RewardedAdListener {
    std::function<void()> onSuccess;  // a video is loaded
    std::function<void()> onFailure;  // loading failed
    std::function<void(const AdShowInfo&)> onShow;
    std::function<void()> onFinishWithReward;
    std::function<void()> onClick;
    std::function<void()> onDismiss;
};

struct InterstitialAdListener {
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
    std::function<void(const AdShowInfo&)> onShow;
    std::function<void()> onClick;
    std::function<void()> onDismiss;
};

struct BannerAdListener {
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
    std::function<void()> onClick;
};

enum class BannerPosition { Top = 1, Bottom = 2 };

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(InterstitialAdListener listener) = 0;
    virtual bool isLoaded() = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void setPosition(int position) = 0;  // BannerPosition's number
    virtual void load(BannerAdListener listener) = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual void destroy() = 0;
};

class AdLibrary {
public:
    virtual ~AdLibrary() = default;

    // --- ConfigUtility and AdManager set-up (main thread)
    virtual void addTestDevice(const std::string& id) = 0;
    virtual void setAttributionEnabled(bool enabled) = 0;
    // Starts the library; `localConfig` is the JSON the client builds.
    virtual void initialize(const std::string& activity, const std::string& domain,
                            const std::string& localConfig) = 0;
    // Called (on a library thread) when the remote configuration arrives.
    virtual void setConfigCenterUpdateListener(std::function<void()> onUpdated) = 0;
    // True when a remote configuration update is pending.
    virtual bool checkConfigUpdate(const std::string& activity) = 0;
    virtual void setPreferredBannerSize(int size) = 0;
    // Hands the library a reporter of its own events for the second analytics service.
    virtual void setEventReporter() = 0;

    // --- mediation set-up and lifecycle (UI thread)
    virtual void setMediationInitListener(std::function<void()> onInitialized) = 0;
    virtual void onCreate(const std::string& activity) = 0;
    virtual void onStart(const std::string& activity) = 0;
    virtual void onResume(const std::string& activity) = 0;
    virtual void onPause(const std::string& activity) = 0;
    virtual void onStop(const std::string& activity) = 0;
    virtual void onDestroy(const std::string& activity) = 0;
    virtual std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& slot) = 0;
    // new AdViewClient(slot, activity, mode).
    virtual std::shared_ptr<BannerView> newBannerView(const std::string& slot,
                                                      const std::string& activity, int mode) = 0;

    // --- adverts (UI thread)
    virtual bool showInterAd(const std::string& slot, int placeId) = 0;
    virtual void loadRewardAd(RewardedAdListener listener) = 0;
    virtual bool isRewardAdLoaded() = 0;
    virtual bool showReward() = 0;
};

}  // namespace engine
