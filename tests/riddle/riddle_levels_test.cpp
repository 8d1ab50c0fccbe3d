// Every generated Riddle level is played to its empty board on the level screen, with the game's
// own trace, judge, fall and stuck detection, one level after the other as the win moves on.

#include <algorithm>

#include <gtest/gtest.h>

#include "riddle/board_layout.h"
#include "riddle_solver.h"

namespace {

// A sanitized frame costs several plain ones: there a quarter of the levels is played, every
// fourth one, so each place in a topic and every pack still comes up, and the last level.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 4;
#else
constexpr int kStride = 1;
#endif

using riddletest::RiddleScreen;
using riddletest::Solver;

// Frames until the screen shows `level` and takes traces; a won topic goes back to the lists,
// where the level is chosen as a player would.
bool waitForLevel(RiddleScreen& screen, Solver& solver, int level) {
    for (int i = 0; i < 4000; ++i) {
        if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
        GameControl* c = GameControl::Instance.get();
        if (!c && SceneLoader::CurrentScene.find("Game_Rid") == std::string::npos)
            riddle::scenes::openLevelScreen(level);
        if (c && c->guan == level && solver.ready()) return true;
        screen.h.engine().step(0.1f);
    }
    return false;
}

TEST(RiddleLevels, EveryGeneratedLevelIsSolvedOnTheScreen) {
    RiddleScreen screen;
    ASSERT_EQ(static_cast<int>(ReadPuzzle_Rid::levelword.size()), riddle::kLevelCount);
    screen.open(0);
    Solver solver(screen.h, 0.1f);
    std::vector<int> unsolved;
    int previous = -1;
    for (int level = 0; level < riddle::kLevelCount;
         level = std::min(level + kStride, std::max(level + 1, riddle::kLevelCount - 1))) {
        if (previous >= 0 && level != previous + 1) {
            // Let the win move on by itself first, then go to the next level to play.
            ASSERT_TRUE(waitForLevel(screen, solver, previous + 1));
            screen.prefs().setInt("finishnum", level);
            riddle::scenes::openLevelScreen(level);
        }
        previous = level;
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
