// Input that comes quickly after a found answer: the flight into the slots lasts half a second
// even when nothing falls, and a press or a tap in that time must not touch the flying blocks nor
// leave a block stuck in a path that no longer exists.
//
// Level 10 played with the rows   A B C    and the answers ABC, GHI, DEF.
//                                  D E F
//                                  G H I

#include <gtest/gtest.h>

#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

class RiddleFastInput : public ::testing::Test {
protected:
    void SetUp() override {
        screen.prefs().setInt("finishnum", 10);
        ReadPuzzle_Rid::Init();
        ReadPuzzle_Rid::levelword[10] = "11;ABC,GHI,DEF;ABC,DEF,GHI";
        screen.open(10);
        ASSERT_TRUE(screen.settle());
    }
    GameControl& game() { return *screen.control(); }
    Ablock* at(int column, int row) { return screen.block(column, row); }
    void press(Ablock* b) {
        screen.h.input().pointerMove(screen.screenPoint(*b));
        screen.h.input().pointerDown(screen.screenPoint(*b));
        screen.h.frame();
    }
    void release() {
        screen.h.input().pointerUp(screen.h.input().pointerPosition());
        screen.h.frame();
    }

    RiddleScreen screen;
};

TEST_F(RiddleFastInput, APressWhileAnAnswerFliesLeavesNoBlockOutOfTheFall) {
    // ABC lies at the top: nothing falls, and the flight still takes half a second.
    screen.trace({at(0, 0), at(1, 0), at(2, 0)});
    ASSERT_FALSE(Ablock::isDroping);
    Ablock* e = at(1, 1);
    // E touches C's cell; the finger stays down until the flight is over.
    press(e);
    screen.h.step(0.6);
    release();
    EXPECT_TRUE(e->img->sprite() == e->image[0]) << "E is in no path";
    EXPECT_EQ(e->Dropnum, 0);
    ASSERT_TRUE(screen.settle());

    // GHI goes: D, E and F all fall onto the bottom row.
    screen.trace({at(0, 2), at(1, 2), at(2, 2)});
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(e->position, (engine::Vec2{1, 2}));
    EXPECT_EQ(at(0, 2)->value, U'D');
    EXPECT_EQ(at(2, 2)->value, U'F');
}

TEST_F(RiddleFastInput, TwoQuickAnswersAreBothFoundOrTheSecondIsIgnoredWhole) {
    std::vector<Ablock*> abc{at(0, 0), at(1, 0), at(2, 0)};
    std::vector<Ablock*> def{at(0, 1), at(1, 1), at(2, 1)};
    screen.trace(abc);
    // The next answer traced at once, while ABC is still on its way.
    screen.trace(def);
    for (Ablock* b : abc) EXPECT_EQ(b->next, 0) << "a flying block is not shaken";
    ASSERT_TRUE(screen.settle());
    for (Ablock* b : abc) EXPECT_TRUE(b->finish);
    // DEF either flew too, or it is back on the board untouched and can be traced now.
    for (Ablock* b : def) {
        EXPECT_EQ(b->Dropnum, 0);
        EXPECT_TRUE(b->img->sprite() == b->image[0]);
    }
    if (!def[0]->finish) {
        screen.trace(def);
        ASSERT_TRUE(screen.settle());
    }
    for (Ablock* b : def) EXPECT_TRUE(b->finish);
    EXPECT_EQ(screen.slots().substr(0, 3), "ABC");
    EXPECT_EQ(screen.slots().substr(6, 3), "DEF");
}

TEST_F(RiddleFastInput, ATapWhileAnAnswerFliesDoesNotShakeIt) {
    std::vector<Ablock*> abc{at(0, 0), at(1, 0), at(2, 0)};
    screen.trace(abc);
    screen.h.tapAt({20, 20});
    for (Ablock* b : abc) EXPECT_EQ(b->next, 0) << "a found block is not a wrong path";
}

}  // namespace
