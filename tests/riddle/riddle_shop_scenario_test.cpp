// The Riddle level screen's shop as a player meets it: a hint pack bought through the store
// stand-in, then, with the shop closed, the free-hint video, watched once and paid once.

#include <gtest/gtest.h>

#include "engine/io/dates.h"
#include "riddle_screen.h"
#include "services/ad.h"
#include "services/freepanl.h"
#include "services/jinbi.h"
#include "services/quendle_in_apps_integration.h"
#include "services/shangcheng.h"
#include "services/special_panl.h"
#include "services/stored_dates.h"

namespace {

using riddletest::RiddleScreen;

class RiddleShopScenario : public ::testing::Test {
protected:
    RiddleShopScenario() {
        AD::rewardAdIsloading = false;
        AD::rewardType = RewardType::Default;
        ShareClass::isSuccessAd = false;
        AD::currentGameNotCross = true;
        engine::World& w = screen.h.world();
        for (engine::Object* o : {w.createObject("AD"), w.createObject("IAP")})
            w.dontDestroyOnLoad(o);
        w.find("AD")->addComponent<AD>();
        w.find("IAP")->addComponent<QuendleInAppsIntegration>();
        settle();
    }
    ~RiddleShopScenario() override { AD::rewardAdIsloading = false; }

    // The library and the phone's UI thread answer, then a frame runs.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            screen.device->android().uiThread().flush();
            screen.device->ads().flush();
        }
        screen.h.frame();
    }
    void tap(engine::Object& o) { screen.h.tapAt(screen.ui->screenPointOf(o)); }
    int hints() { return screen.prefs().getInt(jinbi::kBalanceKey, -1); }

    RiddleScreen screen;
};

TEST_F(RiddleShopScenario, BuysAPackThenWatchesTheFreeHintVideoAndIsPaidOnce) {
    // Yesterday's offer is over, so the header shows the shop button.
    const engine::DateTime yesterday = screen.h.world().clock().nowLocal().addDays(-1);
    screen.prefs().setString(SpecialPanl::kDateKey, engine::culture::shortDate(yesterday));
    screen.prefs().setString(SpecialPanl::kTimeKey, services::momentText(yesterday));
    screen.prefs().setInt("finishnum", 10);
    screen.prefs().setInt(jinbi::kBalanceKey, 2);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    for (int i = 0; i < 5; ++i) settle();
    ASSERT_FALSE(screen.control()->spePanl->activeSelf());
    engine::Object* shopButton = screen.h.find("Canvas/UIC/Header/Shop");
    ASSERT_TRUE(shopButton && shopButton->activeSelf());

    tap(*shopButton);
    screen.h.step(0.4);
    auto* shop = dynamic_cast<Shangcheng*>(DialogManager::CurrentDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(screen.sent("[Shangc]+Game"));
    // The third pack: 125 hints.
    std::vector<engine::Object*> rows;
    for (engine::Object* o : shop->object().find("Body")->children())
        if (o->name() == "Row") rows.push_back(o);
    ASSERT_EQ(rows.size(), 5u);
    engine::Object* row = rows[2];
    tap(*row->find("Buy"));
    screen.h.step(0.2);
    // The stand-in's confirmation, which says no money is charged.
    screen.device->store().answerConfirmation(true);
    screen.h.step(1);
    EXPECT_EQ(hints(), 127);
    EXPECT_TRUE(screen.sent("[Shangc]+Gamebuysuccess"));

    // The shop has closed; a video is loaded and none is asked for: the free hint is offered.
    for (int i = 0; i < 3; ++i) settle();
    auto* offer = dynamic_cast<Freepanl*>(DialogManager::CurrentDialog());
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->jiliobj->activeSelf());
    screen.h.step(0.4);
    tap(*offer->jiliobj->find("Watch"));
    EXPECT_TRUE(AD::rewardAdIsloading);
    for (int i = 0; i < 1000; ++i) {
        auto advert = screen.device->ads().advertOnScreen();
        if (!advert || advert->rewardEarned) break;
        screen.h.frame();
    }
    screen.device->ads().closeAdvert();
    for (int i = 0; i < 5; ++i) settle();
    EXPECT_EQ(hints(), 128);
    EXPECT_FALSE(AD::rewardAdIsloading);
    screen.h.step(2);
    EXPECT_EQ(hints(), 128);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(screen.control()->hintLabel->text(), "128");
}

}  // namespace
