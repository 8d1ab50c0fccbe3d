// Where play goes when a Cross level starts, ends or is left: a saved play that turns out
// complete (on an ordinary level and on the last level of the language), a language change in
// the middle of a level, and a pause while the win plays.

#include <functional>

#include <gtest/gtest.h>

#include "cross_screen.h"

namespace {

using crosstest::CrossScreen;

// The level's play saved as complete, as a kill right after its last word could leave it.
void saveCompletePlay(int number) {
    std::unique_ptr<LevelItem> level = ReadPuzzle_Cro::Instance()->ReadLevel(number);
    ASSERT_NE(level, nullptr);
    for (PuzzleItem& word : level->PuzzleItems) word.IsFinished = true;
    Model::vx_GameDataManager::Instance()->SetLastPlayData(level.get());
}

void swipeAll(CrossScreen& screen) {
    for (PuzzleItem& word : screen.level().PuzzleItems) {
        if (word.IsFinished) continue;
        if (vx_SuperHintTutorial* t = screen.control()->superHintTutorial.get(); t && t->mIsShowed)
            t->HideTutorial();
        screen.swipe(word.puzzle);
        screen.h.step(1);
    }
}

struct Case {
    const char* name;
    std::function<void(CrossScreen&)> play;
};

TEST(CrossLevelFlow, StartsEndsAndLeavesLevelsWhereTheyBelong) {
    const Case cases[] = {
        {"a complete saved play of the latest level moves play to the next level",
         [](CrossScreen& s) {
             const int number = 40;
             s.data().SetLatestLevel(number);
             saveCompletePlay(number);
             s.open(number);
             EXPECT_EQ(s.data().GetLatestLevel(), number + 1);
             EXPECT_EQ(vx_ShareClass::level, number + 1);
             EXPECT_EQ(s.level().order, number + 1);
             EXPECT_EQ(vx_ShareClass::Pack, ReadPuzzle_Cro::Instance()->GetPackByLevel(number + 1));
         }},
        {"a complete saved play of an older level leaves the latest level alone",
         [](CrossScreen& s) {
             s.data().SetLatestLevel(60);
             saveCompletePlay(41);
             s.open(41);
             EXPECT_EQ(s.data().GetLatestLevel(), 60);
             EXPECT_EQ(s.level().order, 42);
         }},
        {"a complete saved play of the last level leads to the chapter page, once",
         [](CrossScreen& s) {
             const int last = ReadPuzzle_Cro::maxLevel();
             s.data().SetLatestLevel(last);
             saveCompletePlay(last);
             const int starts = vx_GameController::startCount;
             s.open(last);
             s.h.step(1);
             // The chapter page is not built yet: that is said, and the screen stays.
             EXPECT_TRUE(s.h.log().contains("Page_Cro_1 does not exist yet"));
             EXPECT_EQ(vx_GameController::startCount, starts + 1);
             EXPECT_EQ(s.data().GetLatestLevel(), last + 1);
             EXPECT_EQ(s.savedPlay(), "");
             // Leaving the screen keeps nothing of the finished level to reload.
             SceneLoader::LoadScene("Game_Cro");
             s.h.step(0.1);
             EXPECT_EQ(s.savedPlay(), "");
         }},
        {"a language change keeps the play under the old language and opens the new one's level",
         [](CrossScreen& s) {
             s.data().SetLatestLevel(30);
             s.data().SetLatestLevel(7, vx_LanguageType::DE);
             s.open(30);
             const std::string word = s.level().PuzzleItems.front().puzzle;
             s.data().SetHintTutorialShowed();
             s.swipe(word);
             s.h.step(1);
             // A skip leaves the pack of another level behind; the set-up sets it again.
             vx_ShareClass::Pack = 99;
             s.data().languageType(vx_LanguageType::DE);
             vx_LanguageDialog::OnLanguageChangeHandler.raise(nullptr, LanguageChangeEventArgs{});
             s.settle();
             EXPECT_EQ(vx_ShareClass::level, 7);
             EXPECT_EQ(s.level().Language, vx_LanguageType::DE);
             EXPECT_EQ(vx_ShareClass::Pack, ReadPuzzle_Cro::Instance()->GetPackByLevel(7));
             EXPECT_NE(s.savedPlay().find(word + ",1"), std::string::npos) << s.savedPlay();
         }},
        {"a pause while the win plays drops the won level's play, as a finished level's",
         [](CrossScreen& s) {
             s.data().SetLatestLevel(50);
             s.data().SetHintTutorialShowed();
             s.open(50);
             swipeAll(s);
             s.h.step(2.5);
             ASSERT_TRUE(vx_LevelCompletedDialog::showing);
             s.h.engine().pause(true);
             EXPECT_TRUE(s.h.log().contains("_levelFinished"));
             EXPECT_FALSE(s.control()->_levelFinished);
             EXPECT_EQ(s.savedPlay(), "");
             s.h.engine().pause(false);
             // The dialog still leads on to the next level.
             s.control()->levelCompletedDialog->OnNextButtonClick();
             s.settle();
             EXPECT_EQ(s.level().order, 51);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossScreen screen;
        c.play(screen);
    }
}

}  // namespace
