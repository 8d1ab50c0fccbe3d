// The Connect answer grid: the play order of answers, the one- and two-column layouts, and every
// generated level of every language inside the screen's answer area, above the word display.

#include "connect/grid_layout.h"

#include <gtest/gtest.h>

#include "connect/read_puzzle_con.h"
#include "engine/io/text.h"
#include "frame/language/sp_language_service.h"
#include "frame/state/share_class.h"
#include "frame/util/text_split.h"
#include "harness.h"

namespace {

constexpr float kWidth = 954, kHeight = 730;
// The area's left edge on a canvas 1080 wide: the tiles are centred 35 right of it.
constexpr float kAreaLeft = -kWidth / 2 - 35;
// The top of the word display box, measured down from the area's top edge on the level screen
// (the area starts 250 below the top of a 1920-high canvas, the box is 100 high at its centre).
constexpr float kDisplayTop = -(960 - 250 - 50);

TEST(ConnectGridLayout, AnswersAreOrderedByLengthThenCollation) {
    std::vector<std::string> answers{"DOGS", "DOG", "CAT", "ACT", "COATS"};
    connect::sortAnswers(answers);
    EXPECT_EQ(answers, (std::vector<std::string>{"ACT", "CAT", "DOG", "DOGS", "COATS"}));
}

TEST(ConnectGridLayout, ColumnsRowsAndTileSize) {
    struct Case {
        std::vector<std::string> answers;
        int rows;
        bool twoColumns;
        float size;
    };
    const Case cases[] = {
        // W / 5.4 beats 182.5 / 13 x 10: one column, each word centred.
        {{"CAT", "DOG", "BIRDS"}, 3, false, 954.f / 5.4f < 140.38f ? 954.f / 5.4f : 140.384f},
        // R = 3, M = 6 + 4 = 10: two columns.
        {{"CAT", "DOG", "DOGS", "CATS", "BIRDIE"},
         3,
         true,
         std::min(954.f / 11.4f, 182.5f / 13 * 10)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> sorted = c.answers;
        connect::sortAnswers(sorted);
        const connect::GridLayout layout = connect::layoutGrid(sorted, kWidth, kHeight);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.twoColumns, c.twoColumns);
        EXPECT_NEAR(layout.tileSize, c.size, 0.01f);
        // Tiles of one answer are 1.1 sizes apart.
        const auto& row = layout.tiles.back();
        EXPECT_NEAR(row[1].x - row[0].x, 1.1f * layout.tileSize, 0.01f);
        if (c.twoColumns) {
            // Both columns start at the same height.
            EXPECT_FLOAT_EQ(layout.tiles[0][0].y, layout.tiles[3][0].y);
        } else {
            // Centred: the middle of every word is at the same x.
            for (const auto& word : layout.tiles)
                EXPECT_NEAR((word.front().x + word.back().x) / 2, kWidth / 2 + 35, 0.01f);
        }
    }
}

TEST(ConnectGridLayout, EveryGeneratedLevelOfEveryLanguageFitsTheAnswerArea) {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    enginetest::Harness h{options};
    for (int n = 0; n < ShareClass::kLanguageCount; ++n) {
        SCOPED_TRACE(n);
        ShareClass::languageNow(n);
        ReadPuzzle_Con::initLanguage(n);
        ASSERT_FALSE(ReadPuzzle_Con::levelword.empty());
        int bad = 0;
        for (std::size_t level = 0; level < ReadPuzzle_Con::levelword.size() && bad < 3; ++level) {
            const std::vector<std::string> fields =
                ReadPuzzle_Con::splitFields(ReadPuzzle_Con::levelword[level]);
            std::vector<std::string> answers = frame::split(fields[1], ';');
            std::erase(answers, std::string());
            connect::sortAnswers(answers);
            const connect::GridLayout layout = connect::layoutGrid(answers, kWidth, kHeight);
            const float half = layout.tileSize / 2;
            bool inside = layout.tileSize > 20;
            for (std::size_t i = 0; i < answers.size(); ++i) {
                inside = inside &&
                         layout.tiles[i].size() == engine::culture::toCodePoints(answers[i]).size();
                for (engine::Vec2 at : layout.tiles[i]) {
                    const float x = kAreaLeft + at.x;
                    inside = inside && x - half >= -540 && x + half <= 540 && at.y + half <= 0 &&
                             at.y - half >= -kHeight && at.y - half >= kDisplayTop;
                }
            }
            if (!inside) {
                ++bad;
                ADD_FAILURE() << "level " << level << ": " << ReadPuzzle_Con::levelword[level];
            }
        }
    }
    ShareClass::languageNow(0);
    ReadPuzzle_Con::isInited = false;
    Language::sp_LanguageService::DropInstance();
}

}  // namespace
