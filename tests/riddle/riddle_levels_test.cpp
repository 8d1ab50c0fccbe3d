// Every generated Riddle level is played to its empty board on the level screen, with the game's
// own trace, judge, fall and stuck detection, one level after the other as the win moves on.

#include <gtest/gtest.h>

#include "riddle/board_layout.h"
#include "riddle_solver.h"

namespace {

using riddletest::RiddleScreen;
using riddletest::Solver;

// Frames until the screen shows `level` and takes traces.
bool waitForLevel(RiddleScreen& screen, Solver& solver, int level) {
    for (int i = 0; i < 4000; ++i) {
        if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
        GameControl* c = GameControl::Instance.get();
        if (c && c->guan == level && solver.ready()) return true;
        screen.h.engine().step(0.1f);
    }
    return false;
}

TEST(RiddleLevels, EveryGeneratedLevelIsSolvedOnTheScreen) {
    RiddleScreen screen;
    ASSERT_EQ(static_cast<int>(ReadPuzzle_Rid::levelword.size()), riddle::kLevelCount);
    screen.open(0);
    Solver solver(screen, 0.1f);
    std::vector<int> unsolved;
    for (int level = 0; level < riddle::kLevelCount; ++level) {
        ASSERT_TRUE(waitForLevel(screen, solver, level)) << "level " << level << " never opened";
        if (!solver.solve()) {
            unsolved.push_back(level);
            riddle::scenes::openLevelScreen(level + 1);
        }
    }
    for (int i = 0; i < 100 && screen.prefs().getInt("finishnum", 0) < riddle::kLevelCount; ++i)
        screen.h.engine().step(0.1f);
    EXPECT_TRUE(unsolved.empty()) << unsolved.size() << " levels unsolved, the first "
                                  << (unsolved.empty() ? -1 : unsolved.front());
    // Each level was won in turn, so the progress reached the end.
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), riddle::kLevelCount);
    std::cout << "[ riddle ] " << solver.plays << " traces played\n";
}

}  // namespace
