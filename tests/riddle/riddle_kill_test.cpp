// A kill at any frame loses nothing paid: what a killed process leaves is the store file and its
// write-ahead log as they are on disk at that frame. The tests copy both aside at the worst frame
// and open the copy as the next start would.
//
// Level 12 (answers ACUMEN and MUM, lottery word ACUMEN):   A M N
//                                                            U C E
//                                                            M U M

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/store/preferences.h"
#include "riddle/choujiang.h"
#include "riddle_screen.h"
#include "services/jinbi.h"

namespace {

using riddletest::RiddleScreen;
namespace fs = std::filesystem;

class RiddleKill : public ::testing::Test {
protected:
    ~RiddleKill() override {
        std::error_code ec;
        fs::remove_all(killed, ec);
    }
    void openNewest(int level, int hints) {
        screen.prefs().setInt("finishnum", level);
        screen.prefs().setInt(jinbi::kBalanceKey, hints);
        screen.open(level);
        ASSERT_TRUE(screen.settle());
    }
    // The store as a SIGKILL at the end of this frame leaves it.
    std::unique_ptr<engine::Preferences> killNow() {
        std::error_code ec;
        fs::remove_all(killed, ec);
        fs::create_directories(killed);
        for (const char* name : {"prefs.db", "prefs.db-wal"})
            if (fs::exists(screen.h.dataDir() / name))
                fs::copy_file(screen.h.dataDir() / name, killed / name);
        return std::make_unique<engine::Preferences>(killed / "prefs.db");
    }
    void traceLotteryWord() {
        screen.trace({screen.block(0, 0), screen.block(1, 1), screen.block(1, 2),
                      screen.block(2, 2), screen.block(2, 1), screen.block(2, 0)});
    }
    choujiang* wheelUp() {
        traceLotteryWord();
        screen.h.step(1.4);
        return dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
    }

    RiddleScreen screen;
    fs::path killed = enginetest::makeTempDir("riddle-kill");
};

TEST_F(RiddleKill, AHintsLetterIsSavedWithItsPrice) {
    openNewest(10, 5);
    screen.control()->Hint();
    screen.h.frame();
    auto after = killNow();
    EXPECT_EQ(after->getInt(jinbi::kBalanceKey, -1), 4);
    EXPECT_EQ(after->getString(GameControl::kSavedSlotsKey), "C, , , , , , , , ");
}

TEST_F(RiddleKill, AFoundAnswerIsSavedAtOnce) {
    openNewest(12, 5);
    traceLotteryWord();
    screen.h.frame();
    EXPECT_EQ(killNow()->getString(GameControl::kSavedSlotsKey), "A,C,U,M,E,N, , , ");
}

TEST_F(RiddleKill, AKillWhileTheWheelIsUpLeavesTheWheelDue) {
    openNewest(12, 5);
    choujiang* wheel = wheelUp();
    ASSERT_NE(wheel, nullptr);
    // Spun, the prize still turning.
    wheel->Click();
    screen.h.step(1);
    auto after = killNow();
    EXPECT_EQ(after->getInt(jinbi::kBalanceKey, -1), 5);
    EXPECT_FALSE(after->hasKey(choujiang::kStreakKey));
    EXPECT_LT(after->getInt(GameControl::kLotteryLevelKey, 0), 12) << "the wheel is due again";
}

TEST_F(RiddleKill, TheWheelIsRecordedInTheSameSaveAsItsPrize) {
    openNewest(12, 5);
    choujiang* wheel = wheelUp();
    ASSERT_NE(wheel, nullptr);
    wheel->Click();  // the very first spin never gives a sale
    // The frame the prize lands on the hint button.
    while (screen.prefs().getInt(jinbi::kBalanceKey, 0) == 5) screen.h.frame();
    const int prize = wheel->hint[static_cast<std::size_t>(wheel->num - 1)];
    auto after = killNow();
    EXPECT_EQ(after->getInt(jinbi::kBalanceKey, -1), 5 + prize);
    EXPECT_EQ(after->getInt(GameControl::kLotteryLevelKey, 0), 12);
    EXPECT_EQ(after->getInt(choujiang::kStreakKey, 0), -1);
}

}  // namespace
