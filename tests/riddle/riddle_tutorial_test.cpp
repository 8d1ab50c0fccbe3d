// The Riddle tutorial as a player pages through it: the pages follow each other by themselves,
// a swipe of any length or a tap on either side turns them, the arrows turn them once, the ends
// do not wrap, and closing it (here with the back key) starts the first level and destroys the
// dialog at the end of that frame.

#include <gtest/gtest.h>

#include "riddle/yindao.h"
#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

class RiddleTutorial : public ::testing::Test {
protected:
    RiddleTutorial() {
        screen.prefs().setInt("finishnum", 0);
        screen.open(0, false);
        screen.h.frame();
        help = dynamic_cast<Yindao*>(DialogManager::CurrentDialog());
    }
    // A finger down at one point and up at another, a frame each.
    void touch(engine::Vec2 down, engine::Vec2 up) {
        screen.h.input().pointerMove(down);
        screen.h.input().pointerDown(down);
        screen.h.frame();
        screen.h.input().pointerMove(up);
        screen.h.input().pointerUp(up);
        screen.h.frame();
    }
    void tap(engine::Vec2 at) { touch(at, at); }
    engine::Vec2 screenSize() { return screen.h.input().screenSize(); }
    engine::Vec2 at(float x, float y) { return {screenSize().x * x, screenSize().y * y}; }
    int current() { return help->index; }
    // The page whose dot shows the current sprite.
    int dot() {
        for (int i = 0; i < Yindao::kPages; ++i)
            if (help->dian[static_cast<std::size_t>(i)]->sprite() == help->dianIm[0]) return i;
        return -1;
    }

    RiddleScreen screen;
    Yindao* help = nullptr;
};

TEST_F(RiddleTutorial, ThePagesCycleByThemselves) {
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(screen.prefs().hasKey(GameControl::kTutorialKey)) << "stored as it shows";
    EXPECT_FALSE(screen.control()->initFinish) << "the first level waits for the tutorial";
    std::vector<int> seen{current()};
    bool fingerOnTheTiles = false;
    bool letterFlew = false;
    for (int i = 0; i < 60 * 16; ++i) {
        screen.h.frame();
        if (current() != seen.back()) seen.push_back(current());
        fingerOnTheTiles = fingerOnTheTiles || (current() == 0 && help->Ftran->activeSelf());
        letterFlew = letterFlew || (current() == 2 && help->hintM->activeSelf());
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(fingerOnTheTiles);
    EXPECT_TRUE(letterFlew);
}

TEST_F(RiddleTutorial, SwipesSideTapsAndArrowsTurnThePagesOnce) {
    ASSERT_NE(help, nullptr);
    screen.h.step(0.7);
    // A swipe of one pixel to the left turns forward, to the right back.
    touch(at(0.5f, 0.5f), at(0.5f, 0.5f) - engine::Vec2{1, 0});
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(dot(), 1);
    EXPECT_TRUE(help->explain[1]->activeSelf());
    EXPECT_FALSE(help->Game->activeSelf());
    touch(at(0.2f, 0.5f), at(0.6f, 0.5f));
    EXPECT_EQ(current(), 0);
    // Back on the first page changes nothing.
    touch(at(0.2f, 0.5f), at(0.6f, 0.5f));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(dot(), 0);
    EXPECT_FALSE(help->zy[0]->interactable());
    // Taps in the middle third, or above or below the middle half, do nothing.
    for (engine::Vec2 p : {at(0.5f, 0.5f), at(0.9f, 0.2f), at(0.9f, 0.8f), at(0.1f, 0.2f)}) {
        tap(p);
        EXPECT_EQ(current(), 0) << p.x << "," << p.y;
    }
    tap(at(0.8f, 0.5f));
    EXPECT_EQ(current(), 1);
    tap(at(0.1f, 0.6f));
    EXPECT_EQ(current(), 0);
    // The arrows turn one page a tap.
    screen.h.tapAt(screen.ui->screenPointOf(help->zy[1]->object()));
    EXPECT_EQ(current(), 1);
    screen.h.tapAt(screen.ui->screenPointOf(help->zy[1]->object()));
    EXPECT_EQ(current(), 2);
    EXPECT_FALSE(help->zy[1]->interactable());
    EXPECT_TRUE(help->hint->object().activeSelf());
    EXPECT_FALSE(help->explain[0]->activeSelf());
    // Forward on the last page changes nothing.
    tap(at(0.8f, 0.5f));
    EXPECT_EQ(current(), 2);
}

TEST_F(RiddleTutorial, TheBackKeyClosesItStartsTheLevelAndTheDialogGoes) {
    ASSERT_NE(help, nullptr);
    screen.h.step(0.7);
    help->indexchange(1);
    const engine::Handle<Yindao> shown(help);
    screen.h.input().backKey();
    screen.h.frame();
    EXPECT_TRUE(screen.sent("[Help]Skip1"));
    // Paging is over while it closes.
    help->indexchange(1);
    EXPECT_EQ(help->index, 1);
    // The close tween ends; the dialog destroys itself in its last step and lives to the end of
    // the frame.
    screen.h.engine().tweens().completeAll();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(shown->object().activeSelf());
    screen.h.frame();
    EXPECT_FALSE(shown) << "destroyed once closed";
    EXPECT_EQ(DialogManager::PoolDic().count(Yindao::kName), 0u);
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(screen.control()->initFinish);

    // The help button shows a new one, which leaves the level running when it closes.
    screen.control()->ydbtn();
    screen.h.step(0.4);
    auto* again = dynamic_cast<Yindao*>(DialogManager::CurrentDialog());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(engine::Handle<Yindao>(again), shown);
    EXPECT_EQ(again->index, 0);
    screen.h.tapAt(screen.ui->screenPointOf(*again->object().find("Body/Close")));
    screen.h.step(0.4);
    EXPECT_TRUE(screen.sent("[Help]Skip0"));
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_TRUE(screen.control()->initFinish);
    EXPECT_EQ(screen.h.errorLines(), "");
}

}  // namespace
