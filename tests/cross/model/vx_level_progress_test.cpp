// The Cross play kept across a restart: the unfinished level's words and hints, the star word's
// collected letters and the level's bonus words, each under its language's key.

#include "cross/model/vx_level_progress.h"

#include <gtest/gtest.h>

#include "cross/model/vx_play_pref_constant.h"
#include "frame_state_reset.h"

namespace {

using Model::vx_GameDataManager;
using Model::vx_LevelProgress;

// Builds a level in which each word becomes a puzzle with no hints and nothing found. The words
// come in by value so that the loop can move them out without touching the caller's list.
LevelItem makeLevel(int order, std::vector<std::string> words,
                    vx_LanguageType language = vx_LanguageType::US) {
    LevelItem level;
    level.order = order;
    level.Language = language;
    for (std::string& word : words) {
        PuzzleItem item;
        item.puzzle = std::move(word);
        level.PuzzleItems.push_back(std::move(item));
    }
    return level;
}

class LevelProgressTest : public ::testing::Test {
protected:
    engine::Preferences& prefs() { return h.engine().prefs(); }
    // NONE leaves the language to the current one, so the key is asked for again at each use. A
    // stored copy would still name the old language after a switch.
    std::string playKey() {
        return vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(vx_LanguageType::NONE);
    }

    // Declared before the harness, so it is built first and destroyed last, once the harness is
    // gone.
    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
};

// Writes a level with one hint and one found word, then reads it into a level that shares nothing
// with the first but its number and words.
TEST_F(LevelProgressTest, UnfinishedPlaySurvivesARestart) {
    LevelItem level = makeLevel(12, {"CAT", "ACT", "TAC"});
    level.PuzzleItems[0].SetLetterHinted(0);
    level.PuzzleItems[1].IsFinished = true;
    vx_LevelProgress::SetLastPlayData(&level);
    // The level number stands before the bar, and the words follow, parted by semicolons. Each
    // word carries one 0 or 1 per letter for its hints, and a closing "e" if it is finished: CAT
    // with its first letter hinted gives "CAT,1.0.0", and the found ACT gives "ACT,0.0.0e".
    EXPECT_EQ(prefs().getString(playKey()), "12|CAT,1.0.0;ACT,0.0.0e;TAC,0.0.0");

    h.restart();
    // The restart alone is not enough here: the static game state is reset too, so what comes back
    // can only have come from the preferences.
    resetFrameState();
    LevelItem fresh = makeLevel(12, {"CAT", "ACT", "TAC"});
    vx_LevelProgress::GetLastPlayData(fresh, true);
    EXPECT_TRUE(fresh.IsRestore);
    EXPECT_EQ(fresh.PuzzleItems[0].HintArray(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(fresh.PuzzleItems[0].IsFinished);
    EXPECT_TRUE(fresh.PuzzleItems[1].IsFinished);
    EXPECT_EQ(fresh.FoundCount(), 1);
    EXPECT_EQ(fresh.PuzzleItems[2].HintCount(), 0);
}

TEST_F(LevelProgressTest, RestoreFindsWordsIgnoringCaseAndSkipsUnknownOnes) {
    // "cat" must still reach CAT, and DOG has no puzzle in this level, so its flags are dropped
    // without disturbing ACT after it.
    prefs().setString(playKey(), "5|cat,0.1.0;DOG,1.1.1;ACT,1.0.0e");
    LevelItem level = makeLevel(5, {"CAT", "ACT"});
    vx_LevelProgress::GetLastPlayData(level, true);
    EXPECT_EQ(level.PuzzleItems[0].HintArray(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(level.PuzzleItems[1].IsFinished);
    EXPECT_EQ(level.FoundCount(), 1);
}

TEST_F(LevelProgressTest, AnotherLevelsEntryIsDeletedOnlyWhenAsked) {
    for (bool deleteOther : {false, true}) {
        // Written afresh on each pass, so both values of the flag start from a stored entry. The
        // entry is for level 12 and the level read is 13, so nothing is restored either way.
        prefs().setString(playKey(), "12|CAT,0.0.0");
        LevelItem level = makeLevel(13, {"CAT"});
        vx_LevelProgress::GetLastPlayData(level, deleteOther);
        EXPECT_FALSE(level.IsRestore);
        EXPECT_EQ(prefs().hasKey(playKey()), !deleteOther);
    }
}

TEST_F(LevelProgressTest, DamagedEntryIsLoggedNotFatal) {
    // The "x" keeps the part before the bar from being read as a number, so the entry matches no
    // level even though "12" is in it.
    prefs().setString(playKey(), "x12|CAT,0.0.0");
    LevelItem level = makeLevel(12, {"CAT"});
    vx_LevelProgress::GetLastPlayData(level, true);
    EXPECT_FALSE(level.IsRestore);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no level number"));
}

TEST_F(LevelProgressTest, SavedPlayIsReadUnderTheCurrentLanguage) {
    // The German level has the same number and word as the one read below, which leaves the
    // language as the only difference.
    LevelItem german = makeLevel(3, {"OHR"}, vx_LanguageType::DE);
    german.PuzzleItems[0].IsFinished = true;
    vx_LevelProgress::SetLastPlayData(&german);

    LevelItem level = makeLevel(3, {"OHR"});
    // Deleting other levels' entries is asked for here, yet the German one survives because it
    // lies under a different key. The read after the switch depends on that.
    vx_LevelProgress::GetLastPlayData(level, true);
    EXPECT_FALSE(level.IsRestore);

    vx_GameDataManager::Instance()->languageType(vx_LanguageType::DE);
    vx_LevelProgress::GetLastPlayData(level, true);
    EXPECT_TRUE(level.IsRestore);
    vx_LevelProgress::ClearLastPlayData(vx_LanguageType::DE);
    EXPECT_FALSE(prefs().hasKey(playKey()));
}

TEST_F(LevelProgressTest, StarWordFlagsMatchByUpperCaseSubstring) {
    PuzzleItem pearl;
    pearl.puzzle = "PEARL";
    pearl.SetSpecialWordFound(0);
    pearl.SetSpecialWordFound(3);
    vx_LevelProgress::SetLastSpecailWordFound(pearl);
    // The asked word is put in capitals and looked for inside the saved one: "pear" becomes PEAR,
    // which PEARL contains. The answer has one flag per asked letter, so PEARL's five flags give
    // four, with 0 and 3 set.
    EXPECT_EQ(vx_LevelProgress::GetLastSpecailWordFound("pear"),
              (std::vector<bool>{true, false, false, true}));
    // A word that isn't part of the saved one still gets a list of its own length, all false,
    // rather than an empty list.
    EXPECT_EQ(vx_LevelProgress::GetLastSpecailWordFound("OAK"),
              (std::vector<bool>{false, false, false}));
}

TEST_F(LevelProgressTest, LevelBonusWordsRoundTripPerLevel) {
    const std::string key = vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(vx_LanguageType::US);
    LevelItem none = makeLevel(12, {"CAT"});
    // A level without bonus words writes nothing, so no empty entry appears.
    vx_LevelProgress::SetLastBonusWordFound(none);
    EXPECT_FALSE(prefs().hasKey(key));

    LevelItem level = makeLevel(12, {"CAT"});
    level.finishedBonusWords = {"ZIP", "OAK"};
    vx_LevelProgress::SetLastBonusWordFound(level);
    EXPECT_EQ(prefs().getString(key), "12|ZIP,OAK");
    // The same rule with an entry in place: saving an empty list leaves the stored words alone
    // instead of clearing them.
    vx_LevelProgress::SetLastBonusWordFound(none);
    EXPECT_EQ(prefs().getString(key), "12|ZIP,OAK");

    LevelItem same = makeLevel(12, {"CAT"});
    vx_LevelProgress::GetLastBonusWordFound(same);
    EXPECT_EQ(same.finishedBonusWords, (std::vector<std::string>{"ZIP", "OAK"}));
    LevelItem other = makeLevel(13, {"CAT"});
    // A leftover word is put in first to show that reading for level 13 empties the list when the
    // entry belongs to level 12.
    other.finishedBonusWords = {"OLD"};
    vx_LevelProgress::GetLastBonusWordFound(other);
    EXPECT_TRUE(other.finishedBonusWords.empty());
}

}  // namespace
