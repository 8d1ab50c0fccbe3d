// The wheel under a finger: releases that may not be judged still end the trace, routines of a
// level that has gone leave the new level alone, the toast ends every running tween when the next
// word starts, and the test control solves words only in test mode.

#include <functional>

#include <gtest/gtest.h>

#include "cross_screen.h"
#include "engine/tween/object_tweens.h"

namespace {

using crosstest::CrossScreen;

// Presses the first two letters and keeps the finger down.
void holdTwoLetters(CrossScreen& s) {
    std::vector<vx_LetterBtn*> b = s.buttons();
    ASSERT_GE(b.size(), 2u);
    engine::Input& input = s.h.input();
    input.pointerMove(s.pointOf(b[0]->object()));
    input.pointerDown(s.pointOf(b[0]->object()));
    s.h.frame();
    input.pointerMove(s.pointOf(b[1]->object()));
    s.h.frame();
    ASSERT_EQ(vx_LetterBtn::keys.size(), 2u);
    ASSERT_TRUE(s.display().str.has_value());
}

TEST(CrossWheelInput, AReleaseThatIsNotJudgedStillEndsTheTrace) {
    struct Case {
        const char* name;
        std::function<void(CrossScreen&)> before;  // while the finger is down
        std::function<void(CrossScreen&)> after;
    } cases[] = {
        {"under the advert cover", [](CrossScreen&) { AD::isADcovering = true; },
         [](CrossScreen&) { AD::isADcovering = false; }},
        {"under the dim layer",
         [](CrossScreen& s) { s.control()->zhepanl->object().setActive(true); },
         [](CrossScreen& s) { s.control()->zhepanl->object().setActive(false); }},
        {"on a loss of focus", [](CrossScreen& s) { s.h.engine().focus(false); },
         [](CrossScreen& s) { s.h.engine().focus(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrossScreen s;
        s.data().SetHintTutorialShowed();
        s.data().SetLatestLevel(20);
        s.open(20);
        holdTwoLetters(s);
        const int errors = vx_GameHintBtn::errorNum;
        c.before(s);
        std::vector<vx_LetterBtn*> b = s.buttons();
        s.h.input().pointerUp(s.pointOf(b[1]->object()));
        s.h.frame();
        EXPECT_TRUE(vx_LetterBtn::keys.empty());
        EXPECT_FALSE(vx_LetterBtn::press);
        EXPECT_FALSE(s.display().str.has_value());
        EXPECT_FALSE(s.display().rect->object().activeSelf());
        EXPECT_EQ(vx_GameHintBtn::errorNum, errors) << "judged";
        EXPECT_FALSE(s.toastShows());
        c.after(s);
        // A pointer that merely hovers over letters afterwards selects none.
        s.h.input().pointerMove(s.pointOf(b[0]->object()));
        s.h.frame();
        s.h.input().pointerMove(s.pointOf(b[2 % b.size()]->object()));
        s.h.frame();
        EXPECT_TRUE(vx_LetterBtn::keys.empty());
    }
}

TEST(CrossWheelInput, MovingBackOntoTheLetterBeforeTheLastTakesTheLastOff) {
    CrossScreen s;
    s.open(20);
    std::vector<vx_LetterBtn*> b = s.buttons();
    ASSERT_GE(b.size(), 3u);
    engine::Input& input = s.h.input();
    auto over = [&](vx_LetterBtn* button) {
        input.pointerMove(s.pointOf(button->object()));
        s.h.frame();
    };
    input.pointerMove(s.pointOf(b[0]->object()));
    input.pointerDown(s.pointOf(b[0]->object()));
    s.h.frame();
    over(b[1]);
    over(b[2]);
    vx_lines& trace = *vx_LetterBtn::line.get();
    EXPECT_EQ(vx_LetterBtn::keys.size(), 3u);
    EXPECT_EQ(trace.shownCount(), 2u);
    EXPECT_EQ(*s.display().str, b[0]->tvalue() + b[1]->tvalue() + b[2]->tvalue());
    over(b[0]);  // not the letter before the last: nothing changes
    EXPECT_EQ(vx_LetterBtn::keys.size(), 3u);
    over(b[1]);
    EXPECT_EQ(vx_LetterBtn::keys.size(), 2u);
    EXPECT_EQ(trace.shownCount(), 1u);
    EXPECT_EQ(*s.display().str, b[0]->tvalue() + b[1]->tvalue());
    over(b[0]);
    EXPECT_EQ(vx_LetterBtn::keys.size(), 1u);
    EXPECT_EQ(trace.shownCount(), 0u);
    input.pointerUp(s.pointOf(b[0]->object()));
    s.h.frame();
}

TEST(CrossWheelInput, AFoundWordsRoutineLeavesTheNextLevelAlone) {
    CrossScreen s;
    s.data().SetHintTutorialShowed();
    s.open(20);
    const std::string word = s.level().PuzzleItems.front().puzzle;
    s.swipe(word);
    // The level is replaced while the word's letters are still landing.
    s.control()->next();
    s.settle();
    s.h.step(2);
    EXPECT_EQ(s.level().order, 21);
    for (vx_GameGridItem* cell : s.board().allCells()) EXPECT_FALSE(cell->IsFound());
    EXPECT_EQ(s.level().FoundCount(), 0);
}

TEST(CrossWheelInput, TheFirstLetterOfANewWordEndsTheToastAndEveryRunningTween) {
    CrossScreen s;
    s.open(20);
    vx_tishi::single->setText(0);
    ASSERT_TRUE(s.toastShows());
    engine::Object* title = &s.control()->title->object();
    engine::tweenLocalMoveX(s.h.engine().tweens(), *title, 123, 10);
    std::vector<vx_LetterBtn*> b = s.buttons();
    s.h.input().pointerMove(s.pointOf(b[0]->object()));
    s.h.input().pointerDown(s.pointOf(b[0]->object()));
    s.h.frame();
    EXPECT_FALSE(s.toastShows());
    EXPECT_FLOAT_EQ(title->localPosition().x, 123);
    s.h.input().pointerUp(s.pointOf(b[0]->object()));
    s.h.frame();
}

TEST(CrossWheelInput, TheTestControlShowsAndSolvesOnlyInTestMode) {
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        CrossScreen s;
        ShareClass::isTestMode = testMode;
        s.open(20);
        EXPECT_EQ(s.control()->TestObjs->activeSelf(), testMode);
        if (testMode) {
            s.control()->OnTestBtnClick();
            EXPECT_TRUE(s.level().PuzzleItems.front().IsFinished);
        }
        ShareClass::isTestMode = false;
    }
}

TEST(CrossWheelInput, TheFlyBonusMarkerOutlivesTheCellsOfItsLevel) {
    CrossScreen s;
    s.data().SetHintTutorialShowed();
    s.data().SetFlyBonusTutorialShowed();
    // Level 16 carries the fly bonus in the strategy file.
    s.data().SetLatestLevel(16);
    vx_ShareClass::level = 16;
    SceneLoader::LoadScene("Game_Cro");
    s.h.frame();
    s.h.frame();
    auto* first = s.control()->_uiWordFlyBonus.get();
    ASSERT_NE(first, nullptr);
    // The level set up again before its cells have swept in, with the marker still on a cell.
    ASSERT_TRUE(first->object().isChildOf(&s.board().object()));
    vx_ShareClass::level = 15;
    s.control()->next();
    s.settle();
    auto* marker = s.control()->_uiWordFlyBonus.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->object().localScale().x, 0);
    // It sits on the board's fly-bonus cell.
    const engine::Vec3 p = marker->object().position();
    bool onCell = false;
    for (vx_GameGridItem* cell : s.board().allCells())
        onCell = onCell || (cell->charType() == CharType::FlyBonus &&
                            (cell->object().position() - p).length() < 1e-3f);
    EXPECT_TRUE(onCell);
}

}  // namespace
