// What the level screen hands over to: hints paid from the shared balance or by a video, the
// lottery wheel after the level's lottery word, and the shop.
//
// Level 10 (answers COD and NEEDLE) and level 12 (answers ACUMEN and MUM, lottery word ACUMEN):
//   D C E        A M N
//   O E L        U C E
//   E D N        M U M

#include <gtest/gtest.h>

#include "riddle/choujiang.h"
#include "riddle_screen.h"
#include "services/ad.h"
#include "services/jinbi.h"
#include "services/quendle_in_apps_integration.h"
#include "services/shangcheng.h"

namespace {

using riddletest::RiddleScreen;

class RiddleHandOver : public ::testing::Test {
protected:
    void openNewest(int level, int hints) {
        screen.prefs().setInt("finishnum", level);
        screen.prefs().setInt(jinbi::kBalanceKey, hints);
        screen.open(level);
        ASSERT_TRUE(screen.settle());
    }
    GameControl& game() { return *screen.control(); }
    int balance() { return screen.prefs().getInt(jinbi::kBalanceKey, -1); }
    // ACUMEN on level 12's board.
    void traceLotteryWord() {
        screen.trace({screen.block(0, 0), screen.block(1, 1), screen.block(1, 2),
                      screen.block(2, 2), screen.block(2, 1), screen.block(2, 0)});
    }

    RiddleScreen screen;
};

TEST_F(RiddleHandOver, EachHintRevealsTheNextBlankSlotForOneFromTheBalance) {
    openNewest(10, 5);
    game().Hint();
    game().Hint();
    EXPECT_EQ(screen.slots(), "CO       ");
    EXPECT_EQ(balance(), 3);
    screen.h.frame();
    EXPECT_EQ(game().hintLabel->text(), "3");
    // The letter's flight, then its fade-in.
    screen.h.step(1.2);
    EXPECT_FLOAT_EQ(game().Valueobj[1]->text->alpha(), 1);
    // The board is not touched: the answer is still to be traced.
    for (const auto& b : game().keyobj) EXPECT_FALSE(b->finish);
}

TEST_F(RiddleHandOver, AnEmptyBalanceOffersAVideoWhoseEndGivesTheHint) {
    openNewest(10, 0);
    screen.h.world().createObject("AD")->addComponent<AD>();
    screen.h.frame();
    game().Hint();
    EXPECT_EQ(AD::rewardType, RewardType::Hint_Rid);
    EXPECT_TRUE(ShareClass::isSuccessAd);
    EXPECT_EQ(screen.slots(), "         ");
    // The ad library reports the video watched; the advert service raises it on its next frame.
    AD::rewardFinish = true;
    screen.h.frame();
    EXPECT_EQ(screen.slots(), "C        ");
    EXPECT_EQ(balance(), 0);
    // A video for something else reveals nothing here.
    AD::rewardType = RewardType::Hint_Sea;
    AD::rewardFinish = true;
    screen.h.frame();
    EXPECT_EQ(screen.slots(), "C        ");
}

TEST_F(RiddleHandOver, NoHintIsTakenOnASolvedLevelOrWhileTheBoardIsBuilt) {
    screen.prefs().setInt("finishnum", 11);
    screen.prefs().setInt(jinbi::kBalanceKey, 5);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    game().Hint();
    EXPECT_EQ(balance(), 5);
    screen.open(480);
    ASSERT_FALSE(game().initFinish);
    game().Hint();
    EXPECT_EQ(balance(), 5);
}

TEST_F(RiddleHandOver, TheLotteryWordStopsTheBoardUntilTheWheelIsLeft) {
    openNewest(12, 0);
    // ACUMEN's six slots glow.
    EXPECT_EQ(ValueObj::cnum, 0);
    EXPECT_EQ(game().Valueobj[5]->value->sprite(), game().Valueobj[5]->image[1]);
    EXPECT_TRUE(game().Valueobj[5]->kuanyun->activeSelf());
    EXPECT_EQ(game().Valueobj[6]->value->sprite(), game().Valueobj[6]->image[0]);

    traceLotteryWord();
    EXPECT_TRUE(GameControl::chouflag);
    screen.h.step(0.6);
    // Recorded with the wheel's outcome, not before the wheel is up.
    EXPECT_EQ(screen.prefs().getInt(GameControl::kLotteryLevelKey, 0), 0);
    EXPECT_EQ(game().Valueobj[5]->value->sprite(), game().Valueobj[5]->image[0]);
    // No block takes a trace meanwhile.
    screen.h.input().pointerDown(screen.screenPoint(*screen.block(1, 2)));
    screen.h.frame();
    EXPECT_EQ(game().Textstr, "");
    screen.h.input().pointerUp({0, 0});
    screen.h.step(0.6);
    ASSERT_NE(dynamic_cast<choujiang*>(DialogManager::CurrentDialog()), nullptr);

    // The back key leaves the wheel and the level goes on.
    screen.h.input().backKey();
    screen.h.step(0.4);
    EXPECT_FALSE(GameControl::chouflag);
    EXPECT_EQ(screen.prefs().getInt(GameControl::kLotteryLevelKey, 0), 12);
    ASSERT_TRUE(screen.settle());
    screen.h.input().pointerDown(screen.screenPoint(*screen.block(0, 1)));
    screen.h.frame();
    EXPECT_EQ(game().Textstr, "U");
    screen.h.input().pointerUp({0, 0});
    screen.h.frame();

    // Once triggered, the level's word never glows or opens the wheel again.
    screen.prefs().setInt("finishnum", 13);
    screen.open(12);
    ASSERT_TRUE(screen.settle());
    EXPECT_FALSE(game().choulf);
    EXPECT_EQ(ValueObj::cnum, -1);
}

TEST_F(RiddleHandOver, AWheelPrizeIsPaidToTheBalanceAndTheLevelResumesOnce) {
    openNewest(12, 2);
    traceLotteryWord();
    screen.h.step(1.4);
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
    ASSERT_NE(wheel, nullptr);
    // The very first spin never gives a sale.
    wheel->Click();
    screen.h.step(7);
    ASSERT_GE(wheel->num, 1);
    EXPECT_EQ(balance(), 2 + wheel->hint[static_cast<std::size_t>(wheel->num - 1)]);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(GameControl::chouflag);
    EXPECT_EQ(screen.prefs().getInt(choujiang::kStreakKey, 0), -1);
}

TEST_F(RiddleHandOver, TheWheelNeverGivesThreeSalesInARowNorASaleFirst) {
    openNewest(12, 0);
    struct Case {
        std::optional<int> streak;
        int r;
        int result;
        int next;
    };
    const Case cases[] = {
        {std::nullopt, 10, 1, -1},
        {std::nullopt, 96, 3, -1},
        {2, 10, 1, -2},
        {-1, 10, 0, 1},
        {0, 10, 0, 2},
        {1, 10, 0, 2},
        {1, 50, 1, -2},
        {-2, 91, 2, -1},
        {0, 99, 0, 1},
        {-1, 98, 4, 0},
    };
    for (const Case& c : cases) {
        const choujiang::Draw draw = choujiang::random(c.r, c.streak);
        EXPECT_EQ(draw.num, c.result) << c.r;
        EXPECT_EQ(draw.streak, c.next) << c.r;
    }
}

TEST_F(RiddleHandOver, TheShopOpensAsTheAddHintsShopAndHandsThePurchaseOver) {
    openNewest(10, 0);
    game().OnShopBtnClick(true);
    screen.h.step(0.4);
    auto* shop = dynamic_cast<Shangcheng*>(DialogManager::CurrentDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(screen.sent("[Shangc]+Game"));
    EXPECT_TRUE(screen.sent("[Shangc]Total"));
    EXPECT_EQ(screen.prefs().getInt(Shangcheng::kOpenCountKey, 0), 1);
    EXPECT_TRUE(ShareClass::Pause);
    shop->buyAction(2);
    EXPECT_EQ(QuendleInAppsIntegration::Appcoin, 125);
    EXPECT_EQ(QuendleInAppsIntegration::scstr, "[Shangc]+Gamebuysuccess");
    EXPECT_TRUE(ShareClass::isSuccessAd);
    screen.h.step(0.4);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(ShareClass::Pause);
    EXPECT_FALSE(shop->addflag);
}

}  // namespace
