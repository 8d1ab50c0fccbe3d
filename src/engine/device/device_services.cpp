#include "engine/device/device_services.h"

#include "engine/engine.h"

namespace engine {

DeviceServicesConfig DeviceServicesConfig::desktop(const Settings& settings,
                                                   const std::filesystem::path& dataDir) {
    DeviceServicesConfig config;
    config.android = AndroidStandInConfig::fromSettings(settings, dataDir);
    config.ads = AdStandInConfig::desktop(settings);
    config.store = StoreStandInConfig::desktop(settings, dataDir);
    // Here the second analytics service becomes ready by itself after a delay; the scripted set
    // passes no delay at all.
    config.secondAnalyticsReadyDelay = std::chrono::milliseconds(1500);
    config.attributionTokens = settings.analytics.attributionTokens;
    config.toasts = true;
    return config;
}

DeviceServicesConfig DeviceServicesConfig::scripted(const Settings& settings,
                                                    const std::filesystem::path& dataDir) {
    DeviceServicesConfig config;
    config.android = AndroidStandInConfig::fromSettings(settings, dataDir);
    config.ads = AdStandInConfig::scripted();
    // The settings are applied on top of the scripted defaults, so these assignments have to
    // follow the calls that replace the whole struct.
    config.ads.fill = settings.adverts;
    config.store = StoreStandInConfig::scripted(dataDir);
    config.store.initFailure = settings.store.initFailure;
    config.secondAnalyticsReadyDelay = std::nullopt;
    config.attributionTokens = settings.analytics.attributionTokens;
    return config;
}

DeviceServices::DeviceServices(Engine& engine, DeviceServicesConfig config)
    : engine_(engine), foreground_(engine, journal_) {
    const std::filesystem::path dataDir = engine.paths().persistentDataDir;
    const WallClock& clock = engine.world().clock();
    android_ = std::make_unique<AndroidStandIn>(std::move(config.android), journal_, foreground_,
                                                config.toasts ? &toasts_ : nullptr);
    system_ = std::make_unique<SystemInfoStandIn>(android_->profile());
    ads_ = std::make_unique<AdLibraryStandIn>(std::move(config.ads), journal_, foreground_);
    store_ = std::make_unique<StoreStandIn>(std::move(config.store), journal_, foreground_);
    analytics_ = std::make_unique<PrimaryAnalyticsStandIn>(dataDir, clock, journal_);
    secondAnalytics_ = std::make_unique<SecondAnalyticsStandIn>(dataDir, clock, journal_,
                                                                config.secondAnalyticsReadyDelay);
    attribution_ = std::make_unique<AttributionStandIn>(dataDir, clock, journal_,
                                                        std::move(config.attributionTokens));
    notifications_ = std::make_unique<NotificationsStandIn>(dataDir, clock, journal_);
}

// The threads stop in the order they call each other: the UI thread (its work calls the ad
// library), then the ad library and the analytics pool (their callbacks reach the games' flags).
DeviceServices::~DeviceServices() {
    // The members not reset here follow in reverse order of declaration, so the journal, the
    // foreground state and the toasts outlive every service that was given them.
    system_.reset();
    android_.reset();
    ads_.reset();
    secondAnalytics_.reset();
}

std::unique_ptr<DeviceServices> DeviceServices::desktop(Engine& engine, const Settings& settings) {
    return std::make_unique<DeviceServices>(
        engine, DeviceServicesConfig::desktop(settings, engine.paths().persistentDataDir));
}

std::unique_ptr<DeviceServices> DeviceServices::scripted(Engine& engine, const Settings& settings) {
    return std::make_unique<DeviceServices>(
        engine, DeviceServicesConfig::scripted(settings, engine.paths().persistentDataDir));
}

// The values follow the field order of DeviceScreen: advert, banner, purchase, toasts.
DeviceScreen DeviceServices::screen() const {
    return {ads_->advertOnScreen(), ads_->bannerOnScreen(), store_->confirmationOnScreen(),
            toasts_.onScreen()};
}

void DeviceServices::poll() {
    const FrameTime& time = engine_.world().time();
    // The journal gets the frame first, so that calls recorded by the polls below carry this
    // frame's number and time.
    journal_.setFrame(time.frameCount, time.time);
    foreground_.poll();
    // Adverts and toasts count down in game time, so they need the frame's delta; the foreground
    // state and the store are polled without one.
    ads_->poll(time.deltaTime);
    store_->poll();
    toasts_.poll(time.deltaTime);
}

}  // namespace engine
