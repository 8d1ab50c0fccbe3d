/*
 * Parses settings from JSON, builds the desktop services from them, and follows one advert load
 * and one opened URL through to their visible results. The services are polled from the engine's
 * Services hook, so h.frame() and h.step() move them on.
 */
#include <atomic>

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "engine/io/json.h"

namespace {

// The desktop set: outcomes from the settings, real delays, and what a phone would open elsewhere
// shown as toasts.
TEST(DeviceDesktop, OutcomesComeFromTheSettings) {
    enginetest::Harness h;
    auto settings = engine::Settings::fromJson(*engine::json::parse(R"({
        "adverts": {"rewardedFill": false},
        "store": {"purchaseOutcome": "maybe"}
    })"));
    ASSERT_TRUE(settings);
    auto device = engine::DeviceServices::desktop(h.engine(), *settings);
    engine::Connection servicesHook =
        h.engine().connectHook(engine::Engine::Hook::Services, [&] { device->poll(); });
    // An unknown outcome is logged as an error and does not stop the services from being built.
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "store.purchaseOutcome 'maybe'"));

    std::atomic<int> failures{0};
    engine::RewardedAdListener listener;
    listener.onFailure = [&] { ++failures; };
    device->ads().loadRewardAd(listener);
    ASSERT_TRUE(device->ads().flush());
    EXPECT_EQ(failures.load(), 1);

    device->android().openUrl("market://details?id=com.other.game");
    h.frame();
    ASSERT_EQ(device->screen().toasts.size(), 1u);
    EXPECT_EQ(device->screen().toasts[0].text, "Opens market://details?id=com.other.game");
    // A tenth of a second past the toast's lifetime.
    h.step(engine::Toasts::kSeconds + 0.1);
    EXPECT_TRUE(device->screen().toasts.empty());
    // No frame may run after this, because the hook's lambda polls through device.
    device.reset();
}

}  // namespace
