// Board and slot geometry of the level screen: block sizes and places by grid class, slot rows
// from the layout lines (and what a bad line gives), and the pack and grid class of a level.

#include "riddle/board_layout.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(BoardLayout, BlocksFillTheBoardByItsRows) {
    // 2 x 2 on a board of 420: rows plus 5 % gaps fill it.
    EXPECT_FLOAT_EQ(riddle::blockEdge(420, 2), 420.f * 20 / 41);
    const float size = riddle::blockEdge(420, 2);
    EXPECT_NEAR(riddle::blockPosition(0, 0, size, 420, {2, 2}).x, -210 + size / 2, 1e-3);
    EXPECT_NEAR(riddle::blockPosition(1, 1, size, 420, {2, 2}).y, -size / 2 - 1.05f * size, 1e-3);
    EXPECT_NEAR(riddle::blockPosition(1, 0, size, 420, {2, 2}).x + size / 2, 210, 1e-3);

    // 3 columns x 4 rows is sized by its rows and shifted right by half a block, so it is
    // centred.
    const float tall = riddle::blockEdge(880, 4);
    EXPECT_FLOAT_EQ(tall, 880.f * 20 / 83);
    EXPECT_NEAR(riddle::blockPosition(0, 0, tall, 880, {3, 4}).x, tall / 2 - 440 + tall / 2, 1e-3);
    EXPECT_NEAR(riddle::blockPosition(0, 3, tall, 880, {3, 4}).y - tall / 2, -880, 1e-2);
}

TEST(BoardLayout, SlotRowsFollowTheLayoutLine) {
    struct Case {
        int gridClass;
        const char* line;
        int count;
        std::vector<Vec2> expected;
    };
    const float v1 = riddle::slotEdge(1);
    const float v3 = riddle::slotEdge(3);
    auto x = [](float edge, int n, int b) {
        return edge / 2 - (1.1f * edge * n - 0.1f * edge) / 2 + 1.1f * edge * b;
    };
    const Case cases[] = {
        // The fixed layout of the first levels; the line is not read.
        {0, "anything", 4, {{-150, 104.5f}, {-50, 104.5f}, {50, 104.5f}, {150, 104.5f}}},
        // Five positions whose middle stays empty give four slots.
        {1,
         "5:2",
         4,
         {{x(v1, 5, 0), 104.5f},
          {x(v1, 5, 1), 104.5f},
          {x(v1, 5, 3), 104.5f},
          {x(v1, 5, 4), 104.5f}}},
        // Two rows, each with its own length.
        {3,
         "3:;2:",
         5,
         {{x(v3, 3, 0), 150},
          {x(v3, 3, 1), 150},
          {x(v3, 3, 2), 150},
          {x(v3, 2, 0), 60},
          {x(v3, 2, 1), 60}}},
        // Classes 6 and 7 use whole numbers: a row of five gives -128, -68, -8, 52, 112.
        {6,
         "5:;1:;1:",
         7,
         {{-128, 190}, {-68, 190}, {-8, 190}, {52, 190}, {112, 190}, {-8, 120}, {-8, 50}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> got = riddle::slotPositions(c.gridClass, c.line, c.count);
        ASSERT_EQ(got.size(), c.expected.size()) << c.line;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3) << c.line << " slot " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3) << c.line << " slot " << i;
        }
    }
}

TEST(BoardLayout, LinesThatDoNotDescribeTheSlotsAreRefused) {
    struct Case {
        int gridClass;
        const char* line;
        int count;
    };
    const Case cases[] = {
        {1, "5", 5},          // no ':'
        {1, "5:x", 5},        // an empty position that is no number
        {1, "4:;4:", 8},      // two rows where class 1 has one
        {3, "4:", 4},         // one row where class 3 has two
        {1, "10:3", 10},      // nine slots for ten letters
        {6, "-2:;1:;1:", 0},  // a negative count
    };
    for (const Case& c : cases)
        EXPECT_THROW(riddle::slotPositions(c.gridClass, c.line, c.count), riddle::SlotLayoutError)
            << c.line;
    // What such a level is shown with instead: its slots in even rows of the class.
    const std::vector<Vec2> fallback = riddle::fallbackSlotPositions(6, 30);
    ASSERT_EQ(fallback.size(), 30u);
    EXPECT_FLOAT_EQ(fallback[0].x, -278);
    EXPECT_FLOAT_EQ(fallback[9].x, 262);
    EXPECT_FLOAT_EQ(fallback.front().y, 190);
    EXPECT_FLOAT_EQ(fallback.back().y, 50);
}

TEST(BoardLayout, LevelsBelongToPacksAndGridClasses) {
    struct Case {
        int level, pack, gridClass;
    };
    const Case cases[] = {{0, 0, 0},    {9, 0, 0},    {10, 1, 1},  {29, 1, 1},   {30, 2, 1},
                          {89, 4, 1},   {90, 5, 2},   {130, 7, 3}, {210, 11, 4}, {270, 14, 5},
                          {350, 18, 6}, {430, 22, 7}, {489, 24, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(riddle::packOfLevel(c.level), c.pack) << c.level;
        EXPECT_EQ(riddle::gridClassOfPack(c.pack), c.gridClass) << c.level;
    }
    EXPECT_EQ(riddle::gridSize(2).columns, 3);
    EXPECT_EQ(riddle::gridSize(2).rows, 4);
    EXPECT_THROW(riddle::gridSize(8), std::out_of_range);
}

}  // namespace
