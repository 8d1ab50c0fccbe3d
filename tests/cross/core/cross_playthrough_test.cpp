// A whole Cross level played by a finger: a word of no open length, a wrong word, the found
// words swiped onto the board, the play saved on pause and restored when the screen comes back,
// the win, and the next level on the same screen.

#include <gtest/gtest.h>

#include "cross_screen.h"
#include "engine/ui/ui.h"
#include "ui_input.h"

namespace {

using crosstest::CrossScreen;

// The first level from `from` on with at least three words whose next level is in its pack.
int playableLevel(CrossScreen& screen, int from) {
    ReadPuzzle_Cro& reader = *ReadPuzzle_Cro::Instance();
    for (int l = from; l < ReadPuzzle_Cro::maxLevel(); ++l) {
        auto level = reader.ReadLevel(l);
        if (level && level->PuzzleItems.size() >= 3 &&
            reader.GetPackByLevel(l) == reader.GetPackByLevel(l + 1))
            return l;
    }
    ADD_FAILURE() << "no level to play";
    (void)screen;
    return from;
}

std::size_t lengthOf(const std::string& w) {
    return engine::culture::toCodePoints(w).size();
}

// A length that no word of the level has, for the "Wrong Word Length" toast.
std::size_t lengthNoWordHas(LevelItem& level, std::size_t letters) {
    for (std::size_t n = 2; n <= letters; ++n) {
        bool used = false;
        for (const PuzzleItem& w : level.PuzzleItems) used = used || lengthOf(w.puzzle) == n;
        if (!used) return n;
    }
    return 0;
}

bool wordShownFound(CrossScreen& screen, const PuzzleItem& word) {
    for (vx_GameGridItem* cell : screen.board().cellsOf(&word))
        if (!cell || !cell->IsFound()) return false;
    return true;
}

TEST(CrossPlaythrough, ALevelIsPlayedFromTheFirstSwipeToTheNextLevel) {
    CrossScreen screen;
    const int number = playableLevel(screen, 12);
    screen.data().SetLatestLevel(number);
    screen.open(number);
    ASSERT_NE(screen.control(), nullptr);
    ASSERT_EQ(screen.buttons().size(), lengthOf(screen.level().words));
    EXPECT_EQ(screen.control()->title->text(), "Level " + std::to_string(number));

    // A word of a length no open word has: the toast, one error, and the first-hint tutorial,
    // which hides the word instead of shaking it.
    const std::size_t odd = lengthNoWordHas(screen.level(), screen.buttons().size());
    if (odd > 0) {
        screen.swipe(screen.nonWord(odd));
        EXPECT_TRUE(screen.toastShows());
        EXPECT_EQ(vx_GameHintBtn::errorNum, 1);
        ASSERT_TRUE(screen.control()->hyd->IsShowing);
        EXPECT_FALSE(screen.display().str.has_value());
        ASSERT_TRUE(enginetest::tap(screen.h, *screen.ui, "UICanvas/DialogCanvas/HintTutorial/OK"));
        EXPECT_FALSE(screen.control()->hyd->IsShowing);
        screen.h.step(1.6);
        EXPECT_FALSE(screen.toastShows());
    } else {
        screen.data().SetHintTutorialShowed();
    }

    // A wrong word of a valid length shakes the display and clears it.
    const PuzzleItem& first = screen.level().PuzzleItems.front();
    const int errors = vx_GameHintBtn::errorNum;
    screen.swipe(screen.nonWord(lengthOf(first.puzzle)));
    EXPECT_EQ(vx_GameHintBtn::errorNum, errors + 1);
    ASSERT_TRUE(screen.display().str.has_value());
    screen.h.step(0.5);
    EXPECT_FALSE(screen.display().str.has_value());
    EXPECT_FALSE(screen.display().rect->object().activeSelf());

    // The first word found: its letters fly and land on its cells; the error count restarts.
    const std::string firstWord = first.puzzle;
    screen.swipe(firstWord);
    EXPECT_TRUE(first.IsFinished);
    EXPECT_EQ(vx_GameHintBtn::errorNum, 0);
    screen.h.step(0.3 + 0.1 * static_cast<double>(lengthOf(firstWord)) + 0.2);
    EXPECT_TRUE(wordShownFound(screen, first));

    // Paused: the play is saved at once; the screen made again shows it.
    screen.h.engine().pause(true);
    EXPECT_NE(screen.savedPlay().find(firstWord + ",1"), std::string::npos) << screen.savedPlay();
    screen.h.engine().pause(false);
    SceneLoader::LoadScene("Game_Cro");
    screen.settle();
    ASSERT_NE(screen.control(), nullptr);
    EXPECT_TRUE(screen.level().IsRestore);
    EXPECT_TRUE(screen.level().PuzzleItems.front().IsFinished);
    EXPECT_TRUE(wordShownFound(screen, screen.level().PuzzleItems.front()));

    // The rest of the words, one by one; the last one wins the level.
    for (PuzzleItem& word : screen.level().PuzzleItems) {
        if (word.IsFinished) continue;
        if (vx_SuperHintTutorial* t = screen.control()->superHintTutorial.get();
            t && t->mIsShowed) {
            ASSERT_TRUE(
                enginetest::tap(screen.h, *screen.ui, "UICanvas/DialogCanvas/SuperHintTutorial"));
        }
        screen.swipe(word.puzzle);
        EXPECT_TRUE(word.IsFinished) << word.puzzle;
        screen.h.step(0.3 + 0.1 * static_cast<double>(lengthOf(word.puzzle)) + 0.2);
    }
    EXPECT_TRUE(screen.level().IsFinished());
    EXPECT_FALSE(vx_LetterBtn::fingerEnable);
    screen.h.step(2.5);
    vx_LevelCompletedDialog& dialog = *screen.control()->levelCompletedDialog;
    EXPECT_TRUE(vx_LevelCompletedDialog::showing);
    EXPECT_TRUE(dialog.waitingForNext);
    EXPECT_EQ(screen.data().GetLatestLevel(), number + 1);
    EXPECT_EQ(screen.savedPlay(), "");

    ASSERT_TRUE(
        enginetest::tap(screen.h, *screen.ui, "UICanvas/DialogCanvas/LevelCompleted/Content/Next"));
    screen.settle();
    EXPECT_EQ(vx_ShareClass::level, number + 1);
    EXPECT_EQ(screen.control()->title->text(), "Level " + std::to_string(number + 1));
    EXPECT_FALSE(screen.level().IsFinished());
    EXPECT_TRUE(vx_LetterBtn::fingerEnable);
    EXPECT_EQ(screen.buttons().size(), lengthOf(screen.level().words));
}

}  // namespace
