// The Search game screen's rules that need no screen: the level size of each pack and puzzle,
// how times read, and where the settings scroll their language list.

#include "search/ui_game.h"

#include <gtest/gtest.h>

#include "search/ui_setting_dialog.h"

namespace {

TEST(UIGameLevelData, EachPuzzleOfTheFirstPackGrowsAndLaterPacksAreLargest) {
    struct Case {
        int group, child, num, need;
        float line;
    };
    const Case cases[] = {{0, -1, 6, 3, 100}, {0, 0, 6, 3, 100},  {0, 1, 6, 4, 100},
                          {0, 2, 6, 5, 100},  {0, 3, 6, 6, 100},  {0, 9, 6, 6, 100},
                          {0, 10, 8, 6, 85},  {0, 19, 8, 6, 85},  {0, 20, 9, 7, 70},
                          {0, 29, 9, 7, 70},  {0, 30, 11, 8, 60}, {1, 0, 11, 8, 60},
                          {11, 29, 11, 8, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.child));
        const UIGame::LevelData level = UIGame::levelDataOf(c.group, c.child);
        EXPECT_EQ(level.num, c.num);
        EXPECT_EQ(level.needToFound, c.need);
        EXPECT_FLOAT_EQ(level.cell, 1000.f / static_cast<float>(c.num));
        EXPECT_FLOAT_EQ(level.line, c.line);
    }
}

TEST(UIGameTimes, MinutesAndSecondsWithADashForNoBestTime) {
    EXPECT_EQ(UIGame::formatTime(1), "00:01");
    EXPECT_EQ(UIGame::formatTime(61), "01:01");
    EXPECT_EQ(UIGame::formatTime(125), "02:05");
    EXPECT_EQ(UIGame::formatBestTime(0), "\xE2\x80\x94");
    EXPECT_EQ(UIGame::formatBestTime(-3), "\xE2\x80\x94");
    EXPECT_EQ(UIGame::formatBestTime(59), "00:59");
}

TEST(UISettingDialogList, TheCurrentLanguageIsScrolledIntoViewAndKoreanStandsForEnglish) {
    // English, French, Korean, German, Spanish, Portuguese.
    const float expected[] = {0, 0, 0, -160, -320, -370};
    for (int language = 0; language < 6; ++language)
        EXPECT_FLOAT_EQ(UISettingDialog::listOffset(language), expected[language]) << language;
}

}  // namespace
