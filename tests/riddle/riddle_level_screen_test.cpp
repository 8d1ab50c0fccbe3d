// The level screen around the board: what the slots show on a first visit, a return and a
// replay, the tutorial before the very first level, the back key while the board is built, the
// win with the next level in place or in a new topic, and the test panel.
//
// Level 10 (3 x 3, answers COD and NEEDLE):   D C E
//                                             O E L
//                                             E D N

#include <gtest/gtest.h>

#include "riddle/jump_level_rid.h"
#include "riddle/yindao.h"
#include "riddle_screen.h"

namespace {

using riddletest::RiddleScreen;

// C, O, D from the top: nothing falls and the board is not stuck.
using riddletest::cod;
using riddletest::needle;

TEST(RiddleLevelScreen, TheNewestLevelKeepsItsSlotsAcrossVisits) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 10);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(screen.sent("[Game]FirstPlay Level0=11"));
    EXPECT_EQ(screen.slots(), "         ");

    screen.trace(cod(screen));
    ASSERT_TRUE(screen.settle());
    // Leaving saves the slots; coming back shows them over a whole board.
    screen.open(10);
    EXPECT_EQ(screen.prefs().getString(GameControl::kSavedSlotsKey), "C,O,D, , , , , , ");
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();
    EXPECT_EQ(screen.slots(), "COD      ");
    EXPECT_EQ(game.Valueobj[2]->text->text(), "D");
    for (const auto& b : game.keyobj) EXPECT_FALSE(b->finish);

    // Slots saved for another level do not show on this one.
    screen.open(9);
    screen.prefs().setString(GameControl::kSavedSlotsKey, "X,O,D, , , , , , ");
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.slots(), "         ");
    EXPECT_TRUE(screen.h.log().contains(engine::LogLevel::Warning, "do not belong"));
}

TEST(RiddleLevelScreen, LeavingWithoutAnAnswerSavesBlankSlotsAndAReplayShowsTheSolution) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 10);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    screen.open(11);
    EXPECT_EQ(screen.prefs().getString(GameControl::kSavedSlotsKey), " , , , , , , , , ");
    // Level 11 is not the newest: nothing is saved for it, and a solved level shows its answers.
    screen.open(9);
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.slots(), "CHEW");
    EXPECT_EQ(screen.prefs().getString(GameControl::kSavedSlotsKey), " , , , , , , , , ");
}

TEST(RiddleLevelScreen, TheBackKeyWaitsForTheFirstBuild) {
    RiddleScreen screen;
    screen.h.world().registerScene("Level_Rid_1", [](engine::World&) {});
    screen.open(480);
    ASSERT_FALSE(screen.control()->initFinish);
    screen.h.input().backKey();
    screen.h.frame();
    EXPECT_EQ(SceneLoader::CurrentScene, "Game_Rid_1");
    ASSERT_TRUE(screen.settle());
    // A rebuild takes the back key at once, before its blocks are shown again.
    screen.control()->Reatset();
    EXPECT_TRUE(screen.control()->initFinish);
    EXPECT_FALSE(Ablock::startflag);
    screen.h.input().backKey();
    screen.h.frame();
    EXPECT_EQ(SceneLoader::CurrentScene, "Level_Rid_1");
    EXPECT_EQ(ShareClass::scen, "Slect");
}

TEST(RiddleLevelScreen, TheTutorialComesFirstOnceAndStartsTheLevelWhenClosed) {
    RiddleScreen screen;
    screen.open(0, false);
    screen.h.step(0.5);
    GameControl& game = *screen.control();
    auto* tutorial = dynamic_cast<Yindao*>(DialogManager::CurrentDialog());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(screen.sent("[Help]Guide"));
    EXPECT_TRUE(screen.prefs().hasKey(GameControl::kTutorialKey));
    EXPECT_FALSE(game.keyobj.front()) << "no board under the tutorial";
    // The back key closes the tutorial, and the level is built.
    screen.h.input().backKey();
    screen.h.step(0.4);
    EXPECT_TRUE(screen.sent("[Help]Skip0"));
    ASSERT_TRUE(screen.settle());
    EXPECT_TRUE(game.keyobj.front());
    EXPECT_FALSE(DialogManager::PoolDic().count(Yindao::kName));

    // The help button shows it again without touching the level.
    game.ydbtn();
    screen.h.step(0.4);
    ASSERT_TRUE(dynamic_cast<Yindao*>(DialogManager::CurrentDialog()));
    EXPECT_TRUE(screen.sent("[Help]help"));
    DialogManager::CloseCurrent();
    screen.h.step(0.4);
    EXPECT_TRUE(game.initFinish);
}

TEST(RiddleLevelScreen, AWinIsRecordedAndTheNextLevelOfTheTopicFollowsInPlace) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 10);
    screen.prefs().setInt("fen", 20);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    GameControl* game = screen.control();
    const std::vector<engine::Handle<Ablock>> blocks = game->keyobj;
    screen.trace(cod(screen));
    ASSERT_TRUE(screen.settle());
    // NEEDLE over the board as it stands now.
    screen.trace(needle(screen));
    screen.h.step(1.6);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 11);
    EXPECT_EQ(screen.prefs().getInt("fen", 0), 24);
    EXPECT_FALSE(screen.prefs().hasKey(GameControl::kSavedSlotsKey));
    EXPECT_TRUE(screen.sent("[Game]Win Level0=11"));
    EXPECT_TRUE(screen.sent("[Game]FirstWin Level0=11"));
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.control(), game) << "the same screen";
    EXPECT_EQ(game->guan, 11);
    EXPECT_EQ(game->GuanTitleobj->text(), "LEVEL 2");
    EXPECT_EQ(game->keyobj, blocks) << "the same blocks";
    EXPECT_EQ(game->word, (std::vector<std::string>{"OAK", "CACTUS"}));
    EXPECT_EQ(screen.slots(), "         ");
    EXPECT_EQ(game->keyobj[0]->value, U'T');
}

TEST(RiddleLevelScreen, TheLastLevelOfATopicGoesBackToTheLevelList) {
    RiddleScreen screen;
    ReadPuzzle_Rid::levelword[14] = "15;RYE,FIR,IVY;RYI,IRE,FVY";
    screen.prefs().setInt("finishnum", 14);
    screen.open(14);
    ASSERT_TRUE(screen.settle());
    const engine::Handle<GameControl> before(screen.control());
    // R Y I      RYE, then FIR, then IVY, each on the board the one before left.
    // I R E
    // F V Y
    screen.trace({screen.block(0, 0), screen.block(1, 0), screen.block(2, 1)});
    ASSERT_TRUE(screen.settle());
    screen.trace({screen.block(0, 2), screen.block(0, 1), screen.block(1, 1)});
    ASSERT_TRUE(screen.settle());
    screen.trace({screen.block(2, 1), screen.block(1, 2), screen.block(2, 2)});
    // The win, the tree growing from its first picture, and what the topic unlocked.
    screen.h.step(10);
    EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 15);
    EXPECT_FALSE(before) << "the level screen was left";
    EXPECT_EQ(SceneLoader::CurrentScene, "Level_Rid_1");
    // The solved topic's letters were not saved for the new level.
    EXPECT_FALSE(screen.prefs().hasKey(GameControl::kSavedSlotsKey));
}

TEST(RiddleLevelScreen, QuittingDuringTheWinKeepsTheSolvedLettersOffTheNextLevel) {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 10);
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    screen.trace(cod(screen));
    ASSERT_TRUE(screen.settle());
    screen.trace(needle(screen));
    // The win is recorded; its compliment is still showing.
    screen.h.step(1.7);
    ASSERT_TRUE(screen.control()->finishPanl->activeSelf());
    ASSERT_EQ(screen.prefs().getInt("finishnum", 0), 11);
    screen.h.engine().quit();
    EXPECT_FALSE(screen.prefs().hasKey(GameControl::kSavedSlotsKey));
}

TEST(RiddleLevelScreen, TheTestPanelShowsOnlyInTestMode) {
    for (bool testMode : {false, true}) {
        RiddleScreen screen;
        ShareClass::isTestMode = testMode;
        screen.open(10);
        ASSERT_TRUE(screen.settle());
        auto* panel = screen.h.world().findObjectOfType<JumpLevel_Rid>();
        ASSERT_EQ(panel != nullptr, testMode);
        if (!panel) continue;
        panel->input->setText("42");
        panel->Confirm();
        panel->AddHints();
        EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 42);
        EXPECT_EQ(screen.prefs().getInt("Totalcoin", 0), 100);
        panel->input->setText("4x");
        panel->Confirm();
        EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 42);
    }
}

// A trace of a dozen letters or more stays on one line inside its pill, in smaller letters, so it
// never covers the topic picture or the top slots.
TEST(RiddleLevelScreen, ALongTraceStaysOnOneLineInsideItsPill) {
    RiddleScreen screen;
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    engine::Text* traced = screen.control()->xianshiText.get();
    ASSERT_NE(traced, nullptr);
    const int full = traced->fontSize();
    for (const char* word : {"ABCDEFGHIJKL", "ABCDEFGHIJKLMNOPQR"}) {
        SCOPED_TRACE(word);
        traced->setText(word);
        EXPECT_EQ(traced->layout().lines.size(), 1u);
        EXPECT_LE(traced->layout().width, traced->rectTransform().rect().width + 0.5f);
    }
    EXPECT_LT(traced->layoutFontSize(), full);
    traced->setText("COD");
    EXPECT_EQ(traced->layoutFontSize(), full);
}

}  // namespace
