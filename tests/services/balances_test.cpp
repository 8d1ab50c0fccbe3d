/*
 * Checks the three stored balances: hints, connect coins and cross coins. Each test writes a
 * starting value to the preferences or a static, makes the label or counter component where one is
 * needed, changes the balance, and reads the preferences back. Changes start from the stored
 * value, and the tests of hints and cross coins also hold them to a floor of 0. Some paths keep a
 * second count of empty or low balances, and the tests pin down which ones do.
 */
#include <gtest/gtest.h>

#include "frame/state/share_class.h"
#include "harness.h"
#include "services/jinbi.h"
#include "services/scjinbi.h"
#include "services/vx_coin_recorder.h"

namespace {

TEST(HintBalance, SetcoinNeverGoesBelowZeroAndCountsEmptyBalances) {
    struct Case {
        int start, change, balance, emptyCounted;
    };
    // A spend that goes too far stops at 0: 3 - 10 is stored as 0, not -7. The empty count looks
    // at the result and not at the change, so 0 + 0 counts as well.
    for (Case c : {Case{1, -1, 0, 1}, Case{0, -1, 0, 1}, Case{0, 5, 5, 0}, Case{3, -10, 0, 1},
                   Case{0, 0, 0, 1}}) {
        enginetest::Harness h;
        h.engine().prefs().setInt(jinbi::kBalanceKey, c.start);
        jinbi* label = h.world().createObject("Hints")->addComponent<jinbi>();
        // The frame lets the label start up, after which jinbi::single must point to it.
        h.frame();
        ASSERT_EQ(jinbi::single.get(), label);
        label->Setcoin(c.change);
        EXPECT_EQ(h.engine().prefs().getInt(jinbi::kBalanceKey), c.balance) << c.start << c.change;
        EXPECT_EQ(h.engine().prefs().getInt(jinbi::kEmptyCountKey), c.emptyCounted)
            << c.start << c.change;
    }
}

TEST(HintBalance, AddcoinWorksFromTheStoreWithoutALabel) {
    enginetest::Harness h;
    h.engine().prefs().setInt(jinbi::kBalanceKey, 4);
    jinbi::addcoin(3);
    EXPECT_EQ(h.engine().prefs().getInt(jinbi::kBalanceKey), 7);
    EXPECT_EQ(jinbi::totalJinbi, 7);
    jinbi::addcoin(-9);  // floored at 0, like every balance
    EXPECT_EQ(h.engine().prefs().getInt(jinbi::kBalanceKey), 0);
    // Unlike Setcoin, addcoin leaves the empty count alone even when it ends at 0; the key is not
    // created at all.
    EXPECT_FALSE(h.engine().prefs().hasKey(jinbi::kEmptyCountKey));
}

TEST(HintBalance, LabelFollowsGameAndTheme) {
    enginetest::Harness h;
    jinbi* label = h.world().createObject("Hints")->addComponent<jinbi>();
    struct Case {
        bool search;
        Theme theme;
        int balance;
        const char* text;
    };
    // The long text appears only outside Search with the Space theme. In Search the Space theme
    // still gives the bare number, and a balance of 0 reads AD in either form.
    for (Case c : {Case{true, Theme::Ocean, 0, "AD"}, Case{true, Theme::Space, 4, "4"},
                   Case{false, Theme::Ocean, 0, "AD"}, Case{false, Theme::Ocean, 2, "2"},
                   Case{false, Theme::Space, 2, "USE HINT (2)"},
                   Case{false, Theme::Space, 0, "USE HINT (AD)"}}) {
        jinbi::isSerch = c.search;
        ShareClass::theme = c.theme;
        jinbi::totalJinbi = c.balance;
        label->xianshi();
        EXPECT_EQ(label->hintsnum, c.text);
    }
    jinbi::isSerch = false;
    ShareClass::theme = Theme::Ocean;
}

TEST(ConnectCoins, AddcoinRereadsTheStoreAndSaves) {
    enginetest::Harness h;
    h.engine().prefs().setInt(scjinbi::kBalanceKey, 100);
    scjinbi* counter = h.world().createObject("Coins")->addComponent<scjinbi>();
    EXPECT_EQ(counter->coin(), 100);
    h.engine().prefs().setInt(scjinbi::kBalanceKey, 150);  // changed elsewhere meanwhile
    // The change is applied to the stored 150 and not to the 100 the counter read earlier, giving
    // 130; working from the old value would give 80 and lose the other change.
    counter->addcoin(-20);
    EXPECT_EQ(scjinbi::jinbinum, 130);
    counter->addcoin(40, nullptr, 0);
    EXPECT_EQ(h.engine().prefs().getInt(scjinbi::kBalanceKey), 170);

    // The balance has to be read back after a restart, which shows that addcoin saved it and did
    // not only hold it in memory.
    h.restart();
    EXPECT_EQ(h.engine().prefs().getInt(scjinbi::kBalanceKey), 170);
}

TEST(CrossCoins, SpendingStopsAtZeroAndCountsLowBalances) {
    enginetest::Harness h;
    // The balance is a static shared by all counters, so it is set to -1 before the counter is
    // made, to get the first-run amount instead of one left from earlier.
    vx_CoinRecorder::jinbinum = -1;
    vx_CoinRecorder* counter = h.world().createObject("Coins")->addComponent<vx_CoinRecorder>();
    EXPECT_EQ(counter->coin(), 200);  // the first-run balance
    counter->addcoin(-50, false);
    EXPECT_EQ(h.engine().prefs().getInt("coin"), 150);
    EXPECT_EQ(h.engine().prefs().getInt("no_hint_times"), 0);
    counter->addcoin(-500, false);
    EXPECT_EQ(h.engine().prefs().getInt("coin"), 0);
    counter->addcoin(10, false);
    // The low count is taken after each change, gains included: 150 was not low, 0 counted once,
    // and 10 is still low and counts a second time.
    EXPECT_EQ(h.engine().prefs().getInt("no_hint_times"), 2);
    // A coin fly has no low-balance count, and stops at 0 too.
    counter->addcoin(-5, h.world().createObject("From"), 0, false);
    EXPECT_EQ(h.engine().prefs().getInt("coin"), 5);
    EXPECT_EQ(h.engine().prefs().getInt("no_hint_times"), 2);
    // With a coin fly the store already holds 5 while the label still shows the 10 from before.
    EXPECT_EQ(counter->jinbitext, "10");
    counter->addcoin(-50, h.world().createObject("From"), 0, false);
    EXPECT_EQ(h.engine().prefs().getInt("coin"), 0);
}

}  // namespace
