// The Cross level model: found words that complete others, the hint and fill-letter choices, and
// the text and positions of a word.

#include "cross/model/level_item.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame_state_reset.h"

namespace {

PuzzleItem word(const char* text, int row, int column, int direction) {
    PuzzleItem p;
    p.puzzle = text;
    p.row = row;
    p.column = column;
    p.direction = direction;
    return p;
}

TEST(LevelItemTest, FindingAWordCompletesCoveredWords) {
    LevelItem other;
    other.PuzzleItems = {word("CAT", 0, 0, 0), word("CA", 0, 0, 1), word("AT", 1, 0, 0),
                         word("ZT", 0, 1, 1)};
    // CA runs down column 0 and ZT down column 1: together they cover AT on row 1, but not the
    // last letter of CAT.
    other.SetPuzzleFound(other.PuzzleItems[1]);
    EXPECT_EQ(other.FoundCount(), 1);
    other.SetPuzzleFound(other.PuzzleItems[3]);
    EXPECT_EQ(other.FoundCount(), 3);
    EXPECT_TRUE(other.PuzzleItems[2].IsFinished);
    EXPECT_FALSE(other.PuzzleItems[0].IsFinished);
    EXPECT_FALSE(other.IsFinished());
    // The count never passes the number of words.
    for (int i = 0; i < 5; ++i) other.FoundCount(other.FoundCount() + 1);
    EXPECT_EQ(other.FoundCount(), 4);
    EXPECT_TRUE(other.IsFinished());
}

TEST(LevelItemTest, HintAndFillLetterChoices) {
    FrameStateGuard guard;
    enginetest::Harness h;
    LevelItem level;
    level.PuzzleItems = {word("ABC", 0, 0, 0), word("ABD", 0, 0, 1), word("ABE", 2, 0, 0),
                         word("XY", 0, 4, 1)};
    level.PuzzleItems[0].SetLetterHinted(0);
    level.PuzzleItems[0].SetLetterHinted(1);
    level.PuzzleItems[1].SetLetterHinted(2);
    level.PuzzleItems[2].SetLetterHinted(0);
    level.PuzzleItems[3].IsFinished = true;
    EXPECT_EQ(level.GetHintPuzzleItem(), &level.PuzzleItems[1]);  // counts 2, 1, 1
    level.PuzzleItems[1].SetLetterHinted(0);
    level.PuzzleItems[1].SetLetterHinted(1);  // fully hinted now
    level.PuzzleItems[1].SetLetterHinted(1);  // a hinted letter is not counted twice
    EXPECT_EQ(level.PuzzleItems[1].HintCount(), 3);
    EXPECT_EQ(level.GetHintPuzzleItem(), &level.PuzzleItems[2]);
    level.PuzzleItems[0].IsFinished = level.PuzzleItems[2].IsFinished = true;
    EXPECT_EQ(level.GetHintPuzzleItem(), nullptr);

    // A and B occur three times each: the first most frequent letter.
    EXPECT_EQ(level.GetFillLetter(), U'A');
    level.PuzzleItems.push_back(word("EEEE", 3, 0, 0));
    level.PuzzleItems.push_back(word("DDDDD", 4, 0, 0));
    for (int i = 0; i < 20; ++i) {
        const char32_t letter = level.GetFillLetter();
        EXPECT_TRUE(letter == U'E' || letter == U'D') << static_cast<int>(letter);
    }
}

TEST(LevelItemTest, WordTextPositionsAndBoard) {
    PuzzleItem apple = word("APPLE", 2, 3, 0);
    apple.SetLetterHinted(0);
    apple.SetLetterHinted(3);
    EXPECT_EQ(apple.GetText(), "A??L?");
    PuzzleItem right = word("APPLE", 2, 3, 0);
    right.SetLetterHinted(0);
    right.SetLetterHinted(1);
    EXPECT_EQ(right.GetNextLetterPosition(), (engine::Vec2{2, 5}));
    PuzzleItem down = word("ДОМ", 1, 4, 1);
    EXPECT_EQ(down.CharCount(), 3);
    EXPECT_EQ(down.GetCharPosition(2), (engine::Vec2{3, 4}));
    down.IsFinished = true;
    EXPECT_EQ(down.GetText(), "ДОМ");

    LevelItem level;
    level.rowLength = 2;
    level.columnLength = 3;
    level.PuzzleItems = {word("CAT", 0, 0, 0), word("CO", 0, 0, 1), word("OFFGRID", 1, 0, 0)};
    const auto& board = level.GenCharBoard(0, 0);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0], U"CAT");
    EXPECT_EQ(board[1], (std::u32string{U'O', U'F', U'F'}));  // cut at the grid's edge

    struct Case {
        const char* star;
        int count;
    } cases[] = {{"aPPLE", 1}, {"APPLE", 5}, {"ÄPFEL", 5}};
    for (const Case& c : cases) {
        level.SpecialWord = c.star;
        EXPECT_EQ(level.GetSpcialWordRewardCount(), c.count) << c.star;
    }
    bool valid = false;
    EXPECT_EQ(level.GetPuzzleItem("cat", valid), &level.PuzzleItems[0]);
    EXPECT_TRUE(valid);
    EXPECT_EQ(level.GetPuzzleItem("DOG", valid), nullptr);
    EXPECT_TRUE(valid);  // CAT has the same length
    EXPECT_EQ(level.GetPuzzleItem("DOGS", valid), nullptr);
    EXPECT_FALSE(valid);
}

}  // namespace
