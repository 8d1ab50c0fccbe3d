// The lottery wheel resumes the level exactly once however it is left: a quick second tap on the
// sale's button, or the back key while the sale closes, must not resume it again. When the
// lottery word was the level's last answer, a second resume would win the level twice.
//
// Level 12 (answers ACUMEN and MUM, lottery word ACUMEN):   A M N
//                                                            U C E
//                                                            M U M

#include <gtest/gtest.h>

#include "riddle/choujiang.h"
#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

class RiddleWheelResume : public ::testing::Test {
protected:
    // MUM first, then the lottery word empties the board and its wheel gives a sale.
    choujiang* saleAfterTheLastAnswer() {
        screen.prefs().setInt("finishnum", 12);
        screen.prefs().setInt("fen", 0);
        screen.prefs().setInt(choujiang::kStreakKey, 0);
        screen.open(12);
        screen.traceMumThenAcumen();
        screen.h.step(1.4);
        auto* wheel = dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
        if (!wheel) return nullptr;
        wheel->Click();
        screen.h.step(5);
        EXPECT_EQ(wheel->num, 0) << "a sale";
        return wheel;
    }
    void tapGiveUp(choujiang& wheel) {
        screen.h.tapAt(screen.h.ui().screenPointOf(*wheel._tran[1]->find("GiveUp")));
    }
    void expectOneWin() {
        screen.h.step(4);
        EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 13);
        EXPECT_EQ(screen.prefs().getInt("fen", 0), 4);
    }

    RiddleScreen screen;
};

TEST_F(RiddleWheelResume, ADoubleTapOnTheSaleWinsTheLevelOnce) {
    choujiang* wheel = saleAfterTheLastAnswer();
    ASSERT_NE(wheel, nullptr);
    tapGiveUp(*wheel);
    tapGiveUp(*wheel);
    expectOneWin();
}

TEST_F(RiddleWheelResume, TheBackKeyWhileTheSaleClosesWinsTheLevelOnce) {
    choujiang* wheel = saleAfterTheLastAnswer();
    ASSERT_NE(wheel, nullptr);
    tapGiveUp(*wheel);
    screen.h.input().backKey();
    screen.h.frame();
    expectOneWin();
}

TEST_F(RiddleWheelResume, TheBackKeyDuringThePrizeFlightStillPaysThePrize) {
    screen.prefs().setInt("Totalcoin", 3);
    screen.open(12);
    screen.traceMumThenAcumen();
    screen.h.step(1.4);
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
    ASSERT_NE(wheel, nullptr);
    wheel->Click();  // the very first spin never gives a sale
    screen.h.step(4.5);
    ASSERT_GE(wheel->num, 1);
    const int prize = wheel->hint[static_cast<std::size_t>(wheel->num - 1)];
    screen.h.input().backKey();
    screen.h.step(3);
    EXPECT_EQ(screen.prefs().getInt("Totalcoin", 0), 3 + prize);
}

}  // namespace
