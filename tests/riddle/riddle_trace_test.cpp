// Tracing, judging and the fall on the level screen, driven by a finger: the path grows through
// neighbours and steps back, a wrong path shakes and pauses its blocks, a found answer flies into
// its slots and the blocks above fall, a stuck board lights the reset button, and the last answer
// ends the level.
//
// Level 10 (3 x 3, answers COD and NEEDLE):   D C E
//                                             O E L
//                                             E D N

#include <gtest/gtest.h>

#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

class RiddleTrace : public ::testing::Test {
protected:
    void SetUp() override {
        // The newest level, so its slots start blank.
        screen.prefs().setInt("finishnum", 10);
        screen.open(10);
        ASSERT_TRUE(screen.settle());
    }
    GameControl& game() { return *screen.control(); }
    Ablock* at(int column, int row) { return screen.block(column, row); }
    // Presses on the first block and moves over the rest without letting go.
    void hold(const std::vector<Ablock*>& path) {
        screen.h.input().pointerMove(screen.screenPoint(*path.front()));
        screen.h.input().pointerDown(screen.screenPoint(*path.front()));
        screen.h.frame();
        for (std::size_t i = 1; i < path.size(); ++i) moveOnto(path[i]);
    }
    void moveOnto(Ablock* b) {
        screen.h.input().pointerMove(screen.screenPoint(*b));
        screen.h.frame();
    }
    void release() {
        screen.h.input().pointerUp(screen.h.input().pointerPosition());
        screen.h.frame();
    }

    RiddleScreen screen;
};

TEST_F(RiddleTrace, ThePathGrowsThroughNeighboursAndStepsBackOneBlock) {
    Ablock* d = at(0, 0);
    Ablock* o = at(0, 1);
    Ablock* e = at(1, 1);
    hold({d, o, e});
    EXPECT_EQ(game().Textstr, "DOE");
    EXPECT_EQ(game().xianshiText->text(), "DOE");
    // Onto the block before the last: the last one leaves the path and looks normal again.
    moveOnto(o);
    EXPECT_EQ(game().Textstr, "DO");
    EXPECT_EQ(e->img->sprite(), e->image[0]);
    EXPECT_EQ(e->Dropnum, 0);
    moveOnto(e);
    // Onto a block two steps back: nothing.
    moveOnto(d);
    EXPECT_EQ(game().Textstr, "DOE");
    release();
    // The wrong path's blocks take presses again after a moment.
    screen.h.step(0.5);

    // A diagonal neighbour counts; a block two columns away does not.
    hold({d, e});
    EXPECT_EQ(game().Textstr, "DE");
    release();
    screen.h.step(0.5);
    hold({d, at(2, 0)});
    EXPECT_EQ(game().Textstr, "D");
    release();
}

TEST_F(RiddleTrace, AWrongPathShakesAndIgnoresPressesForAMoment) {
    Ablock* d = at(0, 0);
    Ablock* e = at(1, 1);
    screen.trace({d, e});
    EXPECT_EQ(game().Textstr, "");
    EXPECT_FALSE(d->finish);
    EXPECT_EQ(d->img->sprite(), d->image[0]);
    EXPECT_NE(d->object().localEulerZ(), 0.f) << "the block shakes";
    // A press on it at once is ignored ...
    hold({d});
    EXPECT_EQ(game().Textstr, "");
    release();
    // ... but a trace started elsewhere passes over it.
    hold({at(0, 1), d});
    EXPECT_EQ(game().Textstr, "OD");
    release();
    screen.h.step(0.5);
    EXPECT_NEAR(d->object().localEulerZ(), 0, 1e-3) << "the shake ends upright";
    hold({d});
    EXPECT_EQ(game().Textstr, "D");
    release();

    // Letting go with no path only refreshes the label.
    const engine::Vec2 empty{20, 20};
    screen.h.tapAt(empty);
    EXPECT_EQ(game().Textstr, "");
    EXPECT_FALSE(Ablock::isDroping);
}

TEST_F(RiddleTrace, AFoundAnswerFliesIntoItsSlotsAndTheBlocksAboveFall) {
    Ablock* e = at(1, 1);
    const float y = engine::RectTransform::of(e->object()).anchoredPosition().y;
    std::vector<Ablock*> cod{at(1, 0), at(0, 1), at(1, 2)};
    screen.trace(cod);
    EXPECT_TRUE(Ablock::isDroping) << "E above the D falls";
    for (Ablock* b : cod) EXPECT_TRUE(b->finish);
    // The cells are taken at their places before the fall.
    EXPECT_EQ(game().ci, (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(screen.slots().substr(0, 3), "COD");
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(e->position, (engine::Vec2{1, 2}));
    EXPECT_EQ(e->Dropnum, 0);
    EXPECT_NEAR(engine::RectTransform::of(e->object()).anchoredPosition().y,
                y - 1.05f * game().size, 1e-2);
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 slot = game().Valueobj[static_cast<std::size_t>(i)]->object().position();
        const engine::Vec3 landed = cod[static_cast<std::size_t>(i)]->object().position();
        EXPECT_NEAR(landed.x, slot.x, 1e-3);
        EXPECT_NEAR(landed.y, slot.y, 1e-3);
        EXPECT_NEAR(cod[static_cast<std::size_t>(i)]->object().localScale().x,
                    game().Vsize / game().size, 1e-4);
    }
}

TEST_F(RiddleTrace, AStuckBoardLightsTheResetButtonUntilTheBoardIsRebuilt) {
    // After this COD the letters of NEEDLE lie apart: the board is stuck.
    screen.trace({at(1, 0), at(0, 1), at(1, 2)});
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(game().tishiflag);
    EXPECT_TRUE(game().cz->acting());
    EXPECT_TRUE(screen.sent("[Game]Stuck Level0=11"));
    screen.h.step(1);
    EXPECT_TRUE(game().cz->tishi->activeSelf());

    ASSERT_TRUE(screen.h.find("Canvas/UIC/Footer/Reset"));
    game().Reatset();
    EXPECT_FALSE(game().cz->acting());
    EXPECT_FALSE(game().cz->tishi->activeSelf());
    EXPECT_FALSE(game().tishiflag);
    ASSERT_TRUE(screen.settle());
    // Every block is back in its cell; the found letters stay in the slots.
    for (int k = 0; k < game().Anum; ++k) {
        const Ablock* b = game().keyobj[static_cast<std::size_t>(k)].get();
        EXPECT_FALSE(b->finish);
        EXPECT_EQ(b->position,
                  (engine::Vec2{static_cast<float>(k % 3), static_cast<float>(k / 3)}));
    }
    EXPECT_EQ(game().Valueobj[0]->text->text(), "C");
    EXPECT_EQ(game().Valueobj[3]->text->text(), " ");

    // An answer found before is a hit again, and a later stuck board lights the button again.
    screen.trace({at(1, 0), at(0, 1), at(1, 2)});
    EXPECT_TRUE(game().keyobj[1]->finish) << "C flies into its slot again";
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(game().cz->acting());
}

TEST_F(RiddleTrace, ResetIsIgnoredWhileAFoundAnswerIsStillFalling) {
    screen.trace({at(1, 0), at(0, 1), at(1, 2)});
    game().Reatset();
    EXPECT_TRUE(game().keyobj[1]->finish) << "the flight goes on";
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(game().keyobj[4]->position, (engine::Vec2{1, 2}));
}

// A 2 x 2 board of the first pack with two answers, so both fly to the first slots.
TEST(RiddleTraceFirstPack, EveryAnswerFliesToTheFirstSlotsAndTheLastEndsTheLevel) {
    RiddleScreen screen;
    ReadPuzzle_Rid::levelword[0] = "1;OH,FO;OH,FO";
    screen.open(0);
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();
    // OH lies at the top: nothing falls.
    screen.trace({screen.block(0, 0), screen.block(1, 0)});
    EXPECT_FALSE(Ablock::isDroping);
    EXPECT_TRUE(Ablock::Drops.empty());
    ASSERT_TRUE(screen.settle());
    Ablock* f = screen.block(0, 1);
    screen.trace({f, screen.block(1, 1)});
    screen.h.step(0.6);
    EXPECT_NEAR(f->object().position().x, game.Valueobj[0]->object().position().x, 1e-3);
    EXPECT_EQ(screen.slots(), "FO  ");

    // The board is empty: no input any more, the back key does nothing, the win follows 1 s on.
    EXPECT_FALSE(game.initFinish);
    screen.h.input().backKey();
    screen.h.frame();
    EXPECT_EQ(SceneLoader::CurrentScene, "Game_Rid_1");
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 0);
    screen.h.step(1);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 1);
}

}  // namespace
