// The test panel's hints are real hints: the balance the screen holds and shows includes them,
// so spending one afterwards leaves the rest.

#include <gtest/gtest.h>

#include "riddle/jump_level_rid.h"
#include "riddle_screen.h"
#include "services/jinbi.h"

namespace {

using riddletest::RiddleScreen;

TEST(RiddleTestPanel, AddedHintsSurviveTheNextHint) {
    RiddleScreen screen;
    ShareClass::isTestMode = true;
    screen.prefs().setInt("finishnum", 10);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    auto* panel = screen.h.world().findObjectOfType<JumpLevel_Rid>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(jinbi::single.get(), nullptr);
    panel->AddHints();
    EXPECT_EQ(screen.prefs().getInt("Totalcoin", 0), 100);
    EXPECT_EQ(jinbi::totalJinbi, 100) << "the shown balance";

    screen.control()->Hint();
    EXPECT_EQ(screen.control()->C_Value[0], "C");
    EXPECT_EQ(screen.prefs().getInt("Totalcoin", 0), 99);
}

}  // namespace
