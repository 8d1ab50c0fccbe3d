// The paying-user class the super-hint price depends on.

#include "frame/vx_game_strady.h"

#include <gtest/gtest.h>

#include "engine/device/device_services.h"
#include "frame/device_link.h"
#include "frame_state_reset.h"

namespace {

TEST(GameStrady, WillingPayUserNeedsAPayingCountryBelowTheFreeLevelsAndDays) {
    struct Case {
        const char* country;
        int latestLevel;
        const char* firstIn;  // "" = not stored
        bool payer;
    } cases[] = {
        {"us", 5, "12/30/2025", true},    // 2 days in, level 5
        {"US", 5, "12/30/2025", true},    // the code is compared in lower case
        {"cn", 5, "12/30/2025", false},   // not a paying country
        {"us", 10, "12/30/2025", false},  // at the free-level limit
        {"us", 5, "12/29/2025", false},   // 3 whole days: at the free-day limit
        {"", 5, "12/30/2025", false},     // no SIM: the code is "null"
    };
    for (const Case& c : cases) {
        resetFrameState();
        enginetest::Harness h{frameFixtures()};  // the clock reads 1/1/2026
        auto device = engine::DeviceServices::scripted(h.engine());
        frame::DeviceLink link{*device};
        device->android().profile().country = c.country;
        if (*c.firstIn) h.engine().prefs().setString("first_in_time", c.firstIn);
        h.engine().prefs().setInt("us_latest_level", c.latestLevel);
        Model::Data::StrategyBean strategy;
        strategy.pay_or_nopay = {3, 10, {"us", "gb"}};
        strategy.pay_user.super_hint_price = 30;
        strategy.nopay_user.super_hint_price = 50;
        Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance();
        strady->_strategy(strategy);
        EXPECT_EQ(strady->IsWillingPayUser(), c.payer) << c.country << " " << c.latestLevel;
        EXPECT_EQ(strady->GetUser().super_hint_price, c.payer ? 30 : 50);
    }
}

}  // namespace
