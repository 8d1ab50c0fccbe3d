// The Search test panel: gone outside test mode; in test mode it marks the first puzzles in pack
// order as solved and saves, and refuses text that is not a number.

#include "search/jump_level_sea.h"

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "frame/state/share_class.h"
#include "sea_menus.h"

namespace {

using seatest::SeaMenus;

int solved(ReadPuzzle_Sea& store) {
    int n = 0;
    for (const PuzzlePack& pack : store.PuzzlePackList())
        for (const Puzzle& puzzle : pack.Puzzles()) n += puzzle.Time() > 0 ? 1 : 0;
    return n;
}

TEST(JumpLevelSeaTest, ThePanelExistsOnlyInTestMode) {
    for (bool testMode : {false, true}) {
        SeaMenus s;
        ShareClass::isTestMode = testMode;
        s.packs(SeaMenus::fresh(2, 3));
        s.open("Level_Sea");
        EXPECT_EQ(s.app.find("Canvas/JumpLevel_Sea") != nullptr, testMode);
    }
}

TEST(JumpLevelSeaTest, ConfirmMarksThePuzzlesBeforeTheTypedOneAndSaves) {
    const struct {
        const char* typed;
        int solved;
    } cases[] = {
        // The save itself gives the first puzzle a time.
        {"1", 1}, {"12", 11}, {"100", 15}, {"abc", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SeaMenus s;
        ShareClass::isTestMode = true;
        s.store().Init(PuzzleLanguage::English);
        // Three packs of five.
        s.packs(SeaMenus::fresh(3, 5));
        s.open("Level_Sea");
        JumpLevel_Sea* panel = s.app.world().findObjectOfType<JumpLevel_Sea>();
        ASSERT_NE(panel, nullptr);
        panel->inputF->setText(c.typed);
        panel->OnConfirmBtnClick();
        EXPECT_EQ(solved(s.store()), c.solved);
        if (c.solved > 0) {
            // Play goes on from the first unsolved puzzle.
            const int next = c.solved < 15 ? c.solved : 14;
            const PuzzlePack& pack = s.store().PuzzlePackList()[static_cast<std::size_t>(next / 5)];
            EXPECT_TRUE(pack.CanPlay);
            EXPECT_TRUE(pack.Puzzles()[static_cast<std::size_t>(next % 5)].CanPlay);
        } else {
            EXPECT_TRUE(s.app.log().contains(engine::LogLevel::Warning, "is not a puzzle count"));
        }
    }
}

}  // namespace
