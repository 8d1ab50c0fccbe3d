// A whole level of the last pack played by a finger: each answer dragged across its blocks on the
// board as the earlier answers left it, until the board is empty and the next level follows.

#include <gtest/gtest.h>

#include "riddle_solver.h"

namespace {

using riddletest::RiddleScreen;
using riddletest::Trace;

constexpr int kLevel = 480;  // 6 x 6, eight answers

// The order and cells a player could use, worked out on a screen of its own.
std::vector<Trace> solution() {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", kLevel);
    screen.open(kLevel);
    riddletest::Solver solver(screen.h, 0.1f);
    EXPECT_TRUE(solver.settle());
    return solver.solve().value_or(std::vector<Trace>{});
}

TEST(RiddlePlaythrough, ALevelIsPlayedFromTheFirstTraceToTheEmptyBoard) {
    const std::vector<Trace> traces = solution();
    ASSERT_FALSE(traces.empty());

    RiddleScreen screen;
    screen.prefs().setInt("finishnum", kLevel);
    screen.open(kLevel);
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();
    const std::vector<std::string> answers = game.word;
    std::size_t found = 0;
    for (std::size_t t = 0; t < traces.size(); ++t) {
        const Trace& trace = traces[t];
        std::vector<Ablock*> path;
        std::u32string letters;
        for (int k : trace) {
            path.push_back(game.keyobj[static_cast<std::size_t>(k)].get());
            letters += path.back()->value;
        }
        screen.trace(path);
        for (const Ablock* b : path) EXPECT_TRUE(b->finish);
        found += trace.size();
        // The last answer empties the board; the others leave it ready for the next trace.
        if (t + 1 < traces.size()) {
            EXPECT_TRUE(screen.settle()) << engine::culture::toUtf8(letters);
        }
    }
    screen.h.step(0.6);
    EXPECT_EQ(found, 36u);
    // Every slot holds its letter of the answers, in order.
    std::string joined;
    for (const std::string& a : answers) joined += a;
    EXPECT_EQ(screen.slots(), joined);
    EXPECT_FALSE(game.Dropevent.hasSubscribers());

    // The win, its tree, then the next level on the same screen.
    screen.h.step(1);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), kLevel + 1);
    ASSERT_TRUE(screen.settle(8));
    EXPECT_EQ(game.guan, kLevel + 1);
    EXPECT_EQ(game.GuanTitleobj->text(), "LEVEL 2");
}

}  // namespace
