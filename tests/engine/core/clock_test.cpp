/*
 * Checks the hand-driven clock, the calendar arithmetic of DateTime and the seeded random
 * generator. The clock is moved by advance or setUtc and read back as local time, UTC or Unix
 * time.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

using namespace engine;

namespace {

TEST(ClockTest, ManualClockCrossesMidnightAndCanBeSetBack) {
    // The start is in UTC and the offset is 300 minutes, so 23:59:30 reads as 04:59:30 on the next
    // day.
    ManualClock clock({2026, 12, 31, 23, 59, 30}, std::chrono::minutes(300));
    EXPECT_EQ(clock.nowLocal(), (DateTime{2027, 1, 1, 4, 59, 30}));
    clock.advance(45);
    EXPECT_EQ(clock.nowUtc(), (DateTime{2027, 1, 1, 0, 0, 15}));
    std::int64_t later = clock.unixSeconds();
    clock.setUtc({2026, 6, 1});
    EXPECT_LT(clock.unixSeconds(), later);
    EXPECT_EQ(clock.utcOffset().count(), 300);
}

TEST(ClockTest, ManualClockKeepsSubMillisecondSteps) {
    ManualClock clock;
    const std::int64_t start = clock.unixMilliseconds();
    // Each step is about 16.67 ms. Cutting every step to 16 ms would give 57600 instead of 60000.
    for (int i = 0; i < 3600; ++i) clock.advance(1.f / 60);
    EXPECT_NEAR(static_cast<double>(clock.unixMilliseconds() - start), 60000.0, 1.0);
}

TEST(ClockTest, CalendarArithmetic) {
    DateTime a{2024, 2, 28, 18};
    EXPECT_EQ(a.addDays(1), (DateTime{2024, 2, 29, 18}));
    // 1801 minutes are 1 day, 6 hours and 1 minute, so the sum passes through 29 February.
    EXPECT_EQ(a.addMinutes(30 * 60 + 1), (DateTime{2024, 3, 1, 0, 1}));
    EXPECT_DOUBLE_EQ((DateTime{2024, 3, 1, 6}).daysSince(a), 1.5);
    EXPECT_EQ((DateTime{2026, 12, 27}).dayOfWeek(), 0);  // a Sunday
    EXPECT_EQ(DateTime::fromSystem(DateTime{1999, 12, 31, 23, 59, 59, 999}.toSystem()),
              (DateTime{1999, 12, 31, 23, 59, 59, 999}));
}

TEST(RandomTest, RangesAndDeterminism) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int v = a.range(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
        EXPECT_EQ(v, b.range(3, 7));
        float f = a.range(-1.f, 1.f);
        // Draws from b as well, to keep both generators in step.
        b.range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
