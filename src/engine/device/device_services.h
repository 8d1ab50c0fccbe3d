#pragma once
// The phone around the app, all in one place: the Android runtime, the ad library, the store, the
// analytics services, the notification services and the system information, their one journal,
// and what they have on screen. The desktop set behaves honestly (visible test adverts, a store
// that asks before it credits, events in files); the scripted set answers at once and lets a test
// set every outcome.
//
// poll() does the services' per-frame work on the main thread: it belongs early in the frame,
// in the engine's services hook.

#include <memory>
#include <optional>
#include <vector>

#include "engine/device/ad_standin.h"
#include "engine/device/analytics_standin.h"
#include "engine/device/android_standin.h"
#include "engine/device/foreground.h"
#include "engine/device/journal.h"
#include "engine/device/notifications_standin.h"
#include "engine/device/store_standin.h"
#include "engine/device/system_info.h"
#include "engine/device/toasts.h"
#include "engine/io/settings.h"

namespace engine {

class Engine;

struct DeviceServicesConfig {
    AndroidStandInConfig android;
    AdStandInConfig ads;
    StoreStandInConfig store;
    std::optional<std::chrono::milliseconds> secondAnalyticsReadyDelay;
    std::map<int, Secret> attributionTokens;
    bool toasts = false;  // the desktop shows what a phone would open elsewhere

    // Outcomes and the device profile from the settings; data in the engine's data folder.
    static DeviceServicesConfig desktop(const Settings& settings,
                                        const std::filesystem::path& dataDir);
    // The settings' device profile and tokens, but every delay gone and every outcome the
    // test's: adverts fill, the remote configuration and the second analytics service wait to be
    // told, purchases ask for confirmation.
    static DeviceServicesConfig scripted(const Settings& settings,
                                         const std::filesystem::path& dataDir);
};

// Everything the window layer draws for the stand-ins.
struct DeviceScreen {
    std::optional<AdvertOnScreen> advert;
    BannerOnScreen banner;
    std::optional<PurchaseConfirmation> purchase;
    std::vector<Toast> toasts;
};

class DeviceServices {
public:
    DeviceServices(Engine& engine, DeviceServicesConfig config);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    static std::unique_ptr<DeviceServices> desktop(Engine& engine, const Settings& settings);
    static std::unique_ptr<DeviceServices> scripted(Engine& engine,
                                                    const Settings& settings = Settings{});

    DeviceJournal& journal() { return journal_; }
    Foreground& foreground() { return foreground_; }
    AndroidStandIn& android() { return *android_; }
    AdLibraryStandIn& ads() { return *ads_; }
    StoreStandIn& store() { return *store_; }
    PrimaryAnalyticsStandIn& analytics() { return *analytics_; }
    SecondAnalyticsStandIn& secondAnalytics() { return *secondAnalytics_; }
    AttributionStandIn& attribution() { return *attribution_; }
    NotificationsStandIn& notifications() { return *notifications_; }
    SystemInfoStandIn& system() { return *system_; }

    DeviceScreen screen() const;

    // Main thread, once per frame, after game time has moved on.
    void poll();

private:
    Engine& engine_;
    DeviceJournal journal_;
    Foreground foreground_;
    Toasts toasts_;
    std::unique_ptr<AndroidStandIn> android_;
    std::unique_ptr<SystemInfoStandIn> system_;
    std::unique_ptr<AdLibraryStandIn> ads_;
    std::unique_ptr<StoreStandIn> store_;
    std::unique_ptr<PrimaryAnalyticsStandIn> analytics_;
    std::unique_ptr<SecondAnalyticsStandIn> secondAnalytics_;
    std::unique_ptr<AttributionStandIn> attribution_;
    std::unique_ptr<NotificationsStandIn> notifications_;
};

}  // namespace engine
