#pragma once
// What the advert service asks of the native ad library's client: set-up with a ready callback,
// the banner, interstitials and rewarded videos, and the listener proxies it subscribes to.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/ads.h"
#include "services/ad_listener_proxies.h"

namespace ConfigUtility {

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6
};
using BannerPosition = engine::BannerPosition;

class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    std::shared_ptr<BannerAdListener> bannerListener;
    std::shared_ptr<InterstitialAdListener> interadListener;
    std::shared_ptr<RewardVideoAdListener> rewardListener;
    // Hosts the routines that wait over several frames.
    engine::Handle<engine::Component> crestletRef;

    // `initializeCallback` runs on the main thread once the library is ready or has timed out.
    virtual void initialize(engine::Component* host, std::function<void()> initializeCallback) = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual bool ShowRewardAd() = 0;
    virtual void CleanUp() = 0;
};

}  // namespace ConfigUtility
