// On the 2 x 2 boards of the first pack every answer flies to the first slots, so the slots a
// visit leaves hold the letters of whichever answer was found last; a return shows them again.

#include <gtest/gtest.h>

#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

TEST(RiddleFirstPackSlots, AReturnShowsTheLastFoundAnswersLetters) {
    RiddleScreen screen;
    ReadPuzzle_Rid::levelword[0] = "1;OH,FO;OH,FO";
    screen.open(0);
    ASSERT_TRUE(screen.settle());
    // FO lies in the bottom row and lands on the first two slots.
    screen.trace({screen.block(0, 1), screen.block(1, 1)});
    ASSERT_TRUE(screen.settle());
    ASSERT_EQ(screen.slots(), "FO  ");

    screen.open(1);
    EXPECT_EQ(screen.prefs().getString(GameControl::kSavedSlotsKey), "F,O, , ");
    screen.open(0);
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.slots(), "FO  ");
    EXPECT_FALSE(screen.h.log().contains(engine::LogLevel::Warning, "do not belong"));
}

}  // namespace
