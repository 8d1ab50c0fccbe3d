/*
 * Schedules reminders and a Float notification, then restarts the app on the same data folder to
 * see what was kept. The list is written to a file and read back at start, so each check of saved
 * state needs a restart, after which f.device points to new services.
 */
#include <gtest/gtest.h>

#include "device_fixture.h"
#include "engine/assets/files.h"

namespace {

using devicetest::DeviceFixture;
using engine::ScheduledNotification;

engine::LocalNotification reminder(int id, std::string text, std::chrono::milliseconds delay) {
    engine::LocalNotification n;
    n.id = id;
    n.title = "Tanglewick";
    n.text = n.ticker = std::move(text);
    n.delay = delay;
    return n;
}

TEST(DeviceNotifications, ScheduleIsReplacedByIdAndSurvivesARestart) {
    DeviceFixture f;
    auto& n = f.device->notifications();
    const std::int64_t now = f.harness.clock().unixMilliseconds();
    engine::LocalNotification letters = reminder(1, "Try ABC", std::chrono::hours(24));
    n.schedule(letters);
    n.schedule(reminder(2, "Find CAT", std::chrono::hours(48)));
    n.send(1, 2, "Try ABC", "play", 3'600'000, 1);
    letters.text = "Try BCA";
    letters.delay = std::chrono::hours(25);
    n.schedule(letters);  // the next pause schedules the same reminder again

    // Three schedule calls and one send leave three entries, because the second call with id 1
    // replaced the first in its place at index 0.
    ASSERT_EQ(n.scheduled().size(), 3u);
    EXPECT_EQ(n.scheduled()[0].text, "Try BCA");
    // The relative delay is stored as an absolute time. No frame has run since now was read, so
    // the sum is exact: 25 hours is 90,000,000 ms.
    EXPECT_EQ(n.scheduled()[0].fireAtUnixMs, now + 25 * 3'600'000);
    EXPECT_EQ(n.scheduled()[2].kind, ScheduledNotification::Kind::Float);
    EXPECT_EQ(n.scheduled()[2].theme, 1);
    const std::vector<ScheduledNotification> before = n.scheduled();

    f.restart();
    EXPECT_EQ(f.device->notifications().scheduled(), before);
    EXPECT_EQ(f.journal().count("notifications", "listed"), 3u);
    EXPECT_TRUE(f.harness.log().contains("3 scheduled from the last run"));

    // Cancelling removes both reminders and leaves the Float entry. The restart shows that the
    // removal was saved too.
    f.device->notifications().cancelAllSystemNotification();
    f.restart();
    ASSERT_EQ(f.device->notifications().scheduled().size(), 1u);
    EXPECT_EQ(f.device->notifications().scheduled()[0].kind, ScheduledNotification::Kind::Float);
}

TEST(DeviceNotifications, DamagedScheduleStartsEmptyWithAnError) {
    DeviceFixture f;
    ASSERT_TRUE(engine::writeFileAtomic(f.harness.dataDir() / engine::NotificationsStandIn::kFile,
                                        std::string_view("{oops")));
    // The file is read when the services start, so the damage is noticed only now.
    f.restart();
    EXPECT_TRUE(f.device->notifications().scheduled().empty());
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Error, "is damaged"));
}

}  // namespace
