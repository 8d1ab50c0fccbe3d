// The win of a Riddle level as the player sees it: the compliment, the score tree with its leaves,
// the count-up and the growth to the next picture, then the next level in place; a won topic
// announces what it opened and goes back to the lists; the last level opens nothing further.
//
// Level 9 (CHEW):   E H      Level 10 (COD, NEEDLE):   D C E
//                   C W                                O E L
//                                                      E D N

#include <gtest/gtest.h>

#include "riddle/level_page_control.h"
#include "riddle_solver.h"
#include "services/ad.h"

namespace {

using riddletest::RiddleScreen;

TEST(RiddleSuccess, TheTreeStageOfAScore) {
    struct Case {
        int score, stage;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{99, 7}, Case{100, 8}, Case{3599, 18},
                   Case{3600, 19}, Case{9999, 19}, Case{10000, 20}})
        EXPECT_EQ(GameControl::treeStage(c.score), c.stage) << "score " << c.score;
}

TEST(RiddleSuccess, WhatAWonTopicAnnouncesAndWhereItLeads) {
    RiddleScreen screen;
    struct Case {
        int next;  // the level after the won one
        bool firstWin;
        std::string text, scene;
        bool opensPack;
    };
    const Case cases[] = {
        {5, true, ReadPuzzle_Rid::themes[1] + " unit unlocked!", "Level_Rid", false},
        {10, true, "Child unit unlocked!", "Page_Rid", true},
        {15, true, ReadPuzzle_Rid::themes[3] + " unit unlocked!", "Level_Rid", false},
        {26 * 5, true, std::string(LevelPageControl::pagestr[7]) + " unit unlocked!", "Page_Rid",
         true},
        {10, false, "", "Page_Rid", false},
        {5, false, "", "Level_Rid", false},
        // The last level of the last pack: there is no 26th pack to name.
        {490, true, "All units unlocked!", "Page_Rid", false},
        {490, false, "", "Page_Rid", false},
    };
    for (const Case& c : cases) {
        const GameControl::TopicEnd end = GameControl::topicEnd(c.next, c.firstWin);
        EXPECT_EQ(end.text, c.text) << c.next;
        EXPECT_EQ(end.scene, c.scene) << c.next;
        EXPECT_EQ(end.opensPack, c.opensPack) << c.next;
    }
}

// Level 10 won for the first time with a score of 98: grid class 1 gives 4 points, 102 passes
// 100, and the tree grows from its seventh picture to its eighth.
TEST(RiddleSuccess, AFirstWinShowsTheLeavesTheCountAndTheTreeGrowing) {
    RiddleScreen screen;
    screen.solveLevel10(10, 98);
    GameControl& game = *screen.control();
    // The board empties after the answer's flight and fall; the win comes a second later.
    screen.h.step(1.6);
    EXPECT_EQ(screen.prefs().getInt("fen", 0), 102) << "stored before any animation";
    ASSERT_TRUE(game.finishPanl->activeSelf());
    EXPECT_FALSE(game.GameC->activeSelf());
    EXPECT_FALSE(game.UIC->activeSelf());
    const auto& compliments = game.ConArr;
    EXPECT_NE(std::find(compliments.begin(), compliments.end(), game.con->text()),
              compliments.end());

    screen.h.step(0.5);
    ASSERT_TRUE(game.shupanl->activeSelf());
    EXPECT_EQ(game.TreeImage->sprite(), GameResources::Load("shu7"));
    EXPECT_EQ(game.precentnum->text(), "98");

    // The leaves fly in one after the other, behind the rest of the panel.
    int mostLeaves = 0;
    bool behind = true;
    for (int i = 0; i < 90; ++i) {
        screen.h.frame();
        int leaves = 0;
        for (const engine::Object* child : game.finishPanl->children())
            if (child->name() == "Shuye") ++leaves;
        mostLeaves = std::max(mostLeaves, leaves);
        if (leaves) behind = behind && game.finishPanl->children().front()->name() == "Shuye";
    }
    EXPECT_GE(mostLeaves, 2);
    EXPECT_LE(mostLeaves, 4);
    EXPECT_TRUE(behind);

    bool grew = false;
    for (int i = 0; i < 200 && game.finishPanl->activeSelf(); ++i) {
        screen.h.frame();
        grew = grew || game.SuccessLizi->activeSelf();
        if (game.TreeImage->sprite() == GameResources::Load("shu8")) {
            EXPECT_EQ(game.precentnum->text(), "102");
        }
    }
    EXPECT_TRUE(grew) << "the growth effect showed";
    EXPECT_EQ(game.TreeImage->sprite(), GameResources::Load("shu8"));

    // Then the next level of the topic on the same screen.
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(game.guan, 11);
    EXPECT_TRUE(game.GameC->activeSelf());
    EXPECT_TRUE(game.UIC->activeSelf());
    EXPECT_FALSE(game.shupanl->activeSelf());
    EXPECT_EQ(screen.h.errorLines(), "");
}

TEST(RiddleSuccess, AReplayedLevelShowsTheTreeWithoutGrowth) {
    RiddleScreen screen;
    screen.solveLevel10(30, 98);
    GameControl& game = *screen.control();
    bool grew = false;
    bool leaf = false;
    for (int i = 0; i < 300 && !(game.guan == 11 && !game.finishPanl->activeSelf()); ++i) {
        screen.h.frame();
        grew = grew || game.SuccessLizi->activeSelf();
        leaf = leaf || game.finishPanl->find("Shuye");
        if (game.shupanl->activeSelf()) {
            EXPECT_EQ(game.precentnum->text(), "98");
        }
    }
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(game.guan, 11);
    EXPECT_FALSE(grew);
    EXPECT_FALSE(leaf);
    EXPECT_EQ(screen.prefs().getInt("fen", 0), 98);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 30);
}

// Level 9 ends pack 0: its name is announced and the pack screen shows the new pack once.
TEST(RiddleSuccess, ThePackAWonTopicOpensIsAnnouncedOnTheWayToThePackScreen) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 9);
    screen.open(9);
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();
    screen.trace({screen.block(0, 1), screen.block(1, 0), screen.block(0, 0), screen.block(1, 1)});
    bool announced = false;
    for (int i = 0; i < 600 && GameControl::Instance; ++i) {
        announced = announced || (game.unlock->object().activeInHierarchy() &&
                                  game.unlock->text() == "Child unit unlocked!");
        screen.h.frame();
    }
    EXPECT_TRUE(announced);
    EXPECT_EQ(SceneLoader::CurrentScene, "Page_Rid_1");
    EXPECT_TRUE(GameControl::jiepage);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 10);
}

// The first win of the very last level: nothing is left to unlock, and the pack screen shows
// no new pack.
TEST(RiddleSuccess, TheLastLevelsFirstWinUnlocksAllAndLeavesThePackScreensFlag) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 489);
    screen.prefs().setInt("fen", 3588);
    screen.open(489);
    riddletest::Solver solver(screen.h, 0.1f);
    ASSERT_TRUE(solver.settle());
    GameControl* game = screen.control();
    ASSERT_TRUE(solver.solve());
    bool announced = false;
    for (int i = 0; i < 1200 && GameControl::Instance; ++i) {
        announced = announced || (game->unlock->object().activeInHierarchy() &&
                                  game->unlock->text() == "All units unlocked!");
        screen.h.frame();
    }
    EXPECT_TRUE(announced);
    EXPECT_EQ(SceneLoader::CurrentScene, "Page_Rid_1");
    EXPECT_FALSE(GameControl::jiepage);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 490);
    EXPECT_EQ(screen.prefs().getInt("fen", 0), 3600);
    EXPECT_EQ(screen.h.errorLines(), "");
}

// The level-end advert holds the game while it shows, and never follows the rate prompts.
TEST(RiddleSuccess, TheLevelEndAdvertHoldsTheGameExceptAfterTheRatePrompts) {
    RiddleScreen screen;
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    screen.h.world().createObject("AD")->addComponent<AD>();
    // The ad library and the phone's UI thread answer; the interstitial is then loaded.
    for (int i = 0; i < 5; ++i) {
        screen.device->android().uiThread().flush();
        screen.device->ads().flush();
        screen.h.frame();
    }
    GameControl& game = *screen.control();
    for (int next : {16, 26, 36}) {
        game.guan = next;
        EXPECT_FALSE(game.guangao()) << next;
        EXPECT_FALSE(screen.device->ads().advertOnScreen()) << next;
        EXPECT_FALSE(ShareClass::Pause);
    }
    game.guan = 11;
    EXPECT_TRUE(game.guangao());
    EXPECT_TRUE(screen.device->ads().advertOnScreen());
    EXPECT_TRUE(ShareClass::Pause);
}

}  // namespace
