// A level whose line in the puzzle file is damaged is refused: it is logged by file and line
// without its bytes, the player is taken back to the level list, and nothing is charged or saved
// for it.

#include <gtest/gtest.h>

#include "riddle_screen.h"
#include "services/jinbi.h"

namespace {

using riddletest::RiddleScreen;

TEST(RiddleDamagedLevel, IsRefusedByFileAndLineAndCostsNothing) {
    const struct {
        const char* name;
        std::string line;
        const char* fault;
    } cases[] = {
        {"binary garbage", std::string("13;AB\xff,C;\x01\xfe\0,\x80\x81\x82,ABC", 20),
         "line 13 of Cindermoss/Level/puzzle: row 1 is not 3 letters A to Z"},
        {"a row cut short", "13;ACUMEN,MUM;AMN,UC,MUM",
         "line 13 of Cindermoss/Level/puzzle: row 2 is not 3 letters A to Z"},
        {"answers that do not fill the board", "13;ACUMEN,MU;AMN,UCE,MUM",
         "the answers hold 8 letters for 9 cells"},
        {"no rows", "13;ACUMEN,MUM", "line 13 of Cindermoss/Level/puzzle has no answers and rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiddleScreen screen;
        ReadPuzzle_Rid::levelword[12] = c.line;
        screen.prefs().setInt("finishnum", 12);
        screen.prefs().setInt(jinbi::kBalanceKey, 5);
        screen.open(12);
        screen.h.step(0.5);
        EXPECT_EQ(screen.h.world().sceneName(), "Level_Rid_1");
        EXPECT_TRUE(screen.h.log().contains(engine::LogLevel::Error, c.fault));
        for (const auto& line : screen.h.log().lines())
            EXPECT_EQ(line.text.find_first_of(std::string("\x01\xff\x80\0", 4)), std::string::npos)
                << line.text;
        EXPECT_EQ(screen.prefs().getInt(jinbi::kBalanceKey, 0), 5);
        EXPECT_FALSE(screen.prefs().hasKey(GameControl::kSavedSlotsKey));
    }
}

}  // namespace
