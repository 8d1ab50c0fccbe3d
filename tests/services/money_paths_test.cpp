// The paths where a player's coins could be lost, doubled or paid to the wrong game.
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "engine/device/device_services.h"
#include "frame/state/device_link.h"
#include "harness.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/scjinbi.h"

namespace {

// A Connect video that finished is paid even when no coin counter is on screen at the payout.
TEST(MoneyPaths, ConnectVideoRewardIsPaidWithoutACounterOnScreen) {
    adtest::AdFixture f;
    AD* ad = f.start();
    ASSERT_FALSE(scjinbi::single);
    f.harness.engine().prefs().setInt(scjinbi::kBalanceKey, 100);
    ad->is_space = true;
    AD::rewardType = RewardType::Default;
    AD::rewardFinish = true;  // the library reported the reward
    f.harness.frame();
    EXPECT_EQ(f.pref(scjinbi::kBalanceKey), 100 + ShareClass::EncourageVedioReward);
}

// The mediation proxy logs its own line before the client's "max finished".
TEST(MoneyPaths, MediationReportIsLogged) {
    adtest::AdFixture f;
    f.start();
    for (int i = 0; i < 5; ++i) f.settle();
    EXPECT_TRUE(f.harness.log().contains("max finished"));
    EXPECT_TRUE(f.harness.log().contains("Mediation Initialized"));
}

// A milestone sent to the attribution service stays sent across a kill of the app.
TEST(MoneyPaths, AttributionMilestoneSurvivesAKill) {
    enginetest::AppHarness h{enginetest::fixtureResources()};
    std::ofstream(h.dataDir() / engine::Settings::kFileName)
        << R"({"analytics": {"attributionTokens": {"15": "tok015"}}})";
    h.kill();  // the settings are read as the engine is made
    h.prefs().setInt("Complete_AdDisplay_Count", 1);
    h.prefs().setInt("Complete_Level_Count", 13);
    h.prefs().save();
    FlurryManager::AdjustReport(14);
    ASSERT_EQ(h.device().journal().count("attribution", "trackEvent"), 1u);

    h.kill();  // nothing else saved the store
    EXPECT_TRUE(h.prefs().hasKey("ADjust_Level_Complete_15"));
    EXPECT_EQ(h.prefs().getInt("Complete_Level_Count"), 0);
    FlurryManager::ADjustLevelCompleteReport(15);
    EXPECT_EQ(h.device().journal().count("attribution", "trackEvent"), 0u);
}

}  // namespace

#include "services/quendle_in_apps_integration.h"

namespace {

// Lesser: the video payout adds to the counter's cached balance, not the stored one.
TEST(MoneyPaths, ConnectVideoRewardAddsToTheStoredBalance) {
    adtest::AdFixture f;
    AD* ad = f.start();
    f.harness.engine().prefs().setInt(scjinbi::kBalanceKey, 100);
    f.harness.world().createObject("Coins")->addComponent<scjinbi>();
    f.harness.engine().prefs().setInt(scjinbi::kBalanceKey, 500);  // written by someone else
    ad->is_space = true;
    AD::rewardType = RewardType::Default;
    AD::rewardFinish = true;
    f.harness.frame();
    EXPECT_EQ(f.pref(scjinbi::kBalanceKey), 500 + ShareClass::EncourageVedioReward);
}

// A pending Cross purchase of a product, then a Connect purchase before the restart, of another
// product or of the same one, that the store never starts or that ends without payment: the
// redelivery after the restart still credits Cross, and Connect gets nothing.
struct SecondStart {
    const char* name;
    int product;
    std::function<void(engine::StoreStandIn&)> prepare;
};

TEST(MoneyPaths, APurchaseThatDidNotStartOrEndedUnpaidNeverMovesAPendingOnesFamily) {
    auto cancel = [](engine::StoreStandIn& s) { s.setOutcome(engine::PurchaseOutcome::Cancel); };
    const SecondStart cases[] = {
        {"another product, cancelled", 12, cancel},
        {"unavailable", 13,
         [](engine::StoreStandIn& s) {
             s.setAvailable(QuendleInAppsIntegration::kProductIDConsumableArray[13], false);
         }},
        {"cancelled", 13, cancel},
        {"failed", 13,
         [](engine::StoreStandIn& s) { s.setOutcome(engine::PurchaseOutcome::Failure); }},
    };
    for (const SecondStart& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::AppHarness h{enginetest::fixtureResources()};
        h.world().createObject("IAP")->addComponent<QuendleInAppsIntegration>();
        h.frame();
        h.frame();
        h.prefs().setInt("coin", 300);
        h.prefs().setInt("space_coin", 100);
        AD::currentGameNotCross = false;
        h.device().store().setOutcome(engine::PurchaseOutcome::Pending);
        QuendleInAppsIntegration::THIS->BuyProductID(13);
        h.step(1);
        AD::currentGameNotCross = true;
        c.prepare(h.device().store());
        QuendleInAppsIntegration::THIS->BuyProductID(c.product);
        h.step(1);
        h.kill();
        h.world().createObject("IAP")->addComponent<QuendleInAppsIntegration>();
        h.frame();
        h.frame();
        EXPECT_EQ(h.prefs().getInt("coin"), 300 + 1375);
        EXPECT_EQ(h.prefs().getInt("space_coin"), 100);
    }
}

}  // namespace
