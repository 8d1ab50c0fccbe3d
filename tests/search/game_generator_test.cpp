// The word-search grid generator: placement, the need and try budget, the fill and the answers.

#include "search/game_generator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "search/random_util.h"

namespace {

// A 30-word puzzle (words of up to 6 letters, so the first word always fits in its start
// direction on every grid size) and one in French with accented letters.
const std::vector<std::string> kThirtyWords = {
    "FLY",   "HAWK",  "HOOF",  "HUMAN", "LARVA", "OWL", "QUEEN", "RAVEN", "ROBIN", "SOW",
    "STAG",  "VIRUS", "BEE",   "BUG",   "DRONE", "HEN", "MOUNT", "MULE",  "OXEN",  "SNOUT",
    "STORK", "STRAY", "TALON", "BURRO", "COW",   "GNU", "HOUND", "HYENA", "KELP",  "LEECH"};
// Accented capitals take more than one byte in UTF-8: ÉTÉ is three letters but five bytes. These
// words therefore show whether the generator measures and places letters, not bytes.
const std::vector<std::string> kFrenchWords = {"ÉTÉ",    "FORÊT", "NOËL", "CŒUR", "ÎLE",
                                               "GÂTEAU", "LEÇON", "MAÏS", "OÙ",   "ÇA"};

// The grid size, the number of words needed and the fill alphabet are static members of the
// generator, so a value set in one test would reach the next. TearDown puts back 11, 8 and the
// English alphabet after each test, even one that an ASSERT ended early.
class GameGeneratorTest : public ::testing::Test {
protected:
    // Seeds the shared random source, so a test that does not seed it gives the same result
    // whichever tests ran before it.
    void SetUp() override { RandomUtil::Reset(1); }
    void TearDown() override {
        GameGenerator::NUM = 11;
        GameGenerator::NEED_TO_FOUND = 8;
        GameGenerator::init(PuzzleLanguage::English);
    }

    // The values stay in force for each later generator until they are set again. The tests that
    // use this call it before they build their generator.
    static void setLevel(int num, int need) {
        GameGenerator::NUM = num;
        GameGenerator::NEED_TO_FOUND = need;
    }
};

// Each comparison counts as 0 or 1, so -7 gives 0 - 1 = -1, 7 gives 1 and 0 gives 0.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// The cells from an answer's first to its last cell, or nothing when they are not on a line.
std::vector<std::array<int, 2>> runOf(const std::array<int, 4>& position) {
    const int dx = position[2] - position[0];
    const int dy = position[3] - position[1];
    // A line needs one difference to be zero or both to be equally long. From (0, 0) to (2, 3) is
    // neither, so the run is empty, spelled() returns no letters and the comparison with the word
    // fails.
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {};
    // Both ends belong to the run, hence the + 1. {1, 5, 4, 2} has differences 3 and -3, so its
    // length is 4 and its cells are (1, 5), (2, 4), (3, 3) and (4, 2).
    const int length = std::max(std::abs(dx), std::abs(dy)) + 1;
    std::vector<std::array<int, 2>> cells;
    for (int i = 0; i < length; ++i)
        cells.push_back({position[0] + i * sign(dx), position[1] + i * sign(dy)});
    return cells;
}

// Reads the cells from the answer's start to its end, so a position stored with its ends swapped
// spells the word backwards and does not match.
std::u32string spelled(const GameGenerator& g, const std::array<int, 4>& position) {
    std::u32string letters;
    for (auto [x, y] : runOf(position)) letters += g.GameChars(x, y);
    return letters;
}

// Tries a long word `longTries` times (index 0 of the list), then the first short word left.
GameGenerator::PickSource scripted(int longTries, int* calls) {
    // The counter is held by pointer, so the test can read it after generation; it must outlive
    // the generator. With longTries 2, calls 1 and 2 return index 0 and later ones index 1, or 0
    // once a single word is left.
    return [longTries, calls](int count) {
        ++*calls;
        return *calls <= longTries ? 0 : std::min(1, count - 1);
    };
}

TEST_F(GameGeneratorTest, EveryGridOverManySeedsIsCompleteAndSpellsItsAnswers) {
    struct Level {
        int num, need;
        const std::vector<std::string>* words;
        PuzzleLanguage language;
    } levels[] = {
        {6, 3, &kThirtyWords, PuzzleLanguage::English},
        {6, 6, &kThirtyWords, PuzzleLanguage::English},
        {8, 6, &kThirtyWords, PuzzleLanguage::English},
        {9, 7, &kThirtyWords, PuzzleLanguage::English},
        {11, 8, &kThirtyWords, PuzzleLanguage::English},
        {8, 8, &kFrenchWords, PuzzleLanguage::French},
    };
    // Crossings and directions are gathered over all 1800 grids, as a single grid need not have a
    // crossing and shows just one first direction.
    int crossings = 0;
    std::set<int> firstDirections;
    for (const Level& level : levels) {
        setLevel(level.num, level.need);
        GameGenerator::init(level.language);
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            SCOPED_TRACE("grid " + std::to_string(level.num) + ", need " +
                         std::to_string(level.need) + ", seed " + std::to_string(seed));
            // The shared source and the generator's own source both get the seed, so a failure can
            // be repeated from the seed in the trace.
            RandomUtil::Reset(seed);
            GameGenerator g(seed);
            g.GenerateGameWords(*level.words);

            ASSERT_EQ(g.GameChars.size(), level.num);
            ASSERT_EQ(g.AnswerWords.size(), static_cast<std::size_t>(level.need));
            ASSERT_EQ(g.answerWordsBackUp, g.AnswerWords);
            ASSERT_EQ(g.TotalWordCount(), level.need);
            ASSERT_EQ(g.FoundWordCount(), 0);
            ASSERT_EQ(g.answerCount, level.need);

            // Counts the answers that lie over each cell. Cell (x, y) is at x * num + y, so (2, 3)
            // on a 6 x 6 grid is entry 15.
            std::vector<int> cover(static_cast<std::size_t>(level.num * level.num), 0);
            for (std::size_t i = 0; i < g.AnswerWords.size(); ++i) {
                const std::string& word = g.AnswerWords[i];
                ASSERT_NE(std::find(level.words->begin(), level.words->end(), word),
                          level.words->end());
                ASSERT_EQ(std::count(g.AnswerWords.begin(), g.AnswerWords.end(), word), 1);
                const std::array<int, 4>& position = g.AnswerPosition[i];
                // The grid keeps one code point per cell, so the UTF-8 word is converted before
                // the two are compared.
                ASSERT_EQ(spelled(g, position), engine::culture::toCodePoints(word)) << word;
                ASSERT_EQ(g.GetAnswerPosition(word), position);
                // A crossing is counted at the moment a cell's count reaches 2, so a cell shared
                // by three words still adds one.
                for (auto [x, y] : runOf(position))
                    if (++cover[static_cast<std::size_t>(x * level.num + y)] == 2) ++crossings;
            }
            // The first start direction of a run is never 0 (down) or 4 (up): the first word
            // lies in it, as every word fits every direction of an empty grid here.
            const std::array<int, 4>& first = g.AnswerPosition[0];
            const int dx = sign(first[2] - first[0]), dy = sign(first[3] - first[1]);
            ASSERT_NE(dy, 0) << "first word placed straight down or up";
            // Gives each direction its own number from -4 to 4: (1, -1) is 2 and (-1, 1) is -2.
            // With dy never 0, six numbers are possible: -4, -2, -1, 1, 2 and 4.
            firstDirections.insert(dx * 3 + dy);

            // No empty cell; every letter from the alphabet; two letters filled one after the
            // other are never the same alphabet entry.
            char32_t lastFill = 0;
            for (int x = 0; x < level.num; ++x)
                for (int y = 0; y < level.num; ++y) {
                    const char32_t letter = g.GameChars(x, y);
                    ASSERT_NE(letter, U'\0');
                    ASSERT_NE(GameGenerator::store.find(letter), std::u32string_view::npos);
                    // Answer cells are skipped without touching lastFill, so the fill letters on
                    // either side of a word are still compared. The alphabet check above has
                    // already covered the answer letters too.
                    if (cover[static_cast<std::size_t>(x * level.num + y)] != 0) continue;
                    ASSERT_NE(letter, lastFill) << "at " << x << ", " << y;
                    lastFill = letter;
                }
        }
    }
    EXPECT_GT(crossings, 0) << "words cross where their letters agree";
    EXPECT_EQ(firstDirections.size(), 6u) << "the six directions other than down and up";
}

TEST_F(GameGeneratorTest, NeedAndTryBudget) {
    // Index 0 never fits a 6 x 6 grid; the six two-letter words always do.
    const std::vector<std::string> words = {"ABCDEFGHIJ", "AB", "CD", "EF", "GH", "IJ", "KL"};
    // In the second case 198 tries fail and tries 199 and 200 place two words. The need then rises
    // to 4, and tries 201 and 202 place the other two. In the fourth case tries 101 to 106 place
    // all the short words, and the long one uses up the rest until try 200, where six words
    // already meet the lowered need.
    struct Case {
        const char* name;
        int need;
        int longTries;
        std::vector<std::string> puzzle;
        std::size_t answers;
        int calls;
    } cases[] = {
        {"need 3 met at once stops at the third word", 3, 0, words, 3, 3},
        {"need 3 becomes 4 once 200 tries are spent", 3, 198, words, 4, 202},
        {"need 8 becomes 4 and is already met at try 200", 8, 196, words, 4, 200},
        {"every short word placed, the long one tried until 200", 8, 100, words, 6, 200},
        {"a word longer than the grid spends the whole budget", 3, 1000, {"ABCDEFG"}, 0, 1000},
        {"fewer eligible words than the need", 5, 0, {"AB", "CD"}, 2, 2},
        {"no words", 3, 0, {}, 0, 0},
    };
    // The need of 0 is a placeholder, as each case sets its own below.
    setLevel(6, 0);
    for (const Case& c : cases) {
        GameGenerator::NEED_TO_FOUND = c.need;
        int calls = 0;
        GameGenerator g(scripted(c.longTries, &calls));
        g.GenerateGameWords(c.puzzle);
        EXPECT_EQ(g.AnswerWords.size(), c.answers) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        // The fill must run even when no word was placed, so the grids of the last cases are
        // checked for empty cells as well.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) ASSERT_NE(g.GameChars(x, y), U'\0') << c.name;
    }
}

// The 15-letter word would fit this 15 x 15 grid, so it is its length that rules it out: 14
// letters is the longest word used. The word with a blank and the empty word drop out too, which
// leaves two.
TEST_F(GameGeneratorTest, OnlyShortWordsWithoutBlanksAreUsed) {
    setLevel(15, 8);
    int calls = 0;
    int firstCount = -1;
    GameGenerator g([&](int count) {
        // Only the first count is kept, because the list gets shorter as words are placed.
        if (calls++ == 0) firstCount = count;
        return 0;
    });
    g.GenerateGameWords({"ICE CREAM", "ABCDEFGHIJKLMNO", "", "ABCDEFGHIJKLMN", "CAT"});
    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(g.AnswerWords, (std::vector<std::string>{"ABCDEFGHIJKLMN", "CAT"}));
}

TEST_F(GameGeneratorTest, AtMost200WordsOfAPuzzleAreUsed) {
    std::vector<std::string> puzzle;
    for (char a = 'A'; a <= 'H'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) puzzle.push_back(std::string{a, b});  // 208 words
    setLevel(11, 1);
    engine::LogCapture log;
    int firstCount = -1;
    GameGenerator g([&](int count) {
        if (firstCount < 0) firstCount = count;
        // Picks the last usable word. That is puzzle[199], HR, which shows that the first 200
        // words are kept in list order and the last eight dropped.
        return count - 1;
    });
    g.GenerateGameWords(puzzle);
    EXPECT_EQ(firstCount, 200);
    EXPECT_EQ(g.AnswerWords, (std::vector<std::string>{puzzle[199]}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "more than 200 usable words"));
}

// The two CAT entries are separate picks, so both are placed. The lookup goes by the word alone
// and can hold one place for it, while AnswerPosition keeps both. A word that was not placed has
// no position at all.
TEST_F(GameGeneratorTest, ARepeatedWordIsPlacedTwiceAndMapsToItsLaterPlace) {
    setLevel(6, 8);
    GameGenerator g([](int) { return 0; });
    g.GenerateGameWords({"CAT", "CAT", "DOG"});
    ASSERT_EQ(g.AnswerWords, (std::vector<std::string>{"CAT", "CAT", "DOG"}));
    EXPECT_EQ(spelled(g, g.AnswerPosition[0]), U"CAT");
    EXPECT_EQ(spelled(g, g.AnswerPosition[1]), U"CAT");
    EXPECT_EQ(g.GetAnswerPosition("CAT"), g.AnswerPosition[1]);
    EXPECT_EQ(g.GetAnswerPosition("DOG"), g.AnswerPosition[2]);
    EXPECT_FALSE(g.GetAnswerPosition("COW").has_value());
}

TEST_F(GameGeneratorTest, FixedSourcesGiveTheSameGrid) {
    auto grid = [] {
        // Reseeding inside the lambda matters: the first grid may draw from the shared source, and
        // the second has to start from the same state.
        RandomUtil::Reset(42);
        GameGenerator g(std::uint64_t{42});
        g.GenerateGameWords(kThirtyWords);
        std::u32string letters;
        for (int x = 0; x < g.GameChars.size(); ++x)
            for (int y = 0; y < g.GameChars.size(); ++y) letters += g.GameChars(x, y);
        return std::make_pair(letters, g.AnswerWords);
    };
    EXPECT_EQ(grid(), grid());
}

TEST_F(GameGeneratorTest, InitSelectsTheFillAlphabet) {
    struct Case {
        PuzzleLanguage language;
        int size;
    } cases[] = {
        {PuzzleLanguage::French, 42},     {PuzzleLanguage::Korean, 42},
        {PuzzleLanguage::German, 29},     {PuzzleLanguage::Spain, 33},
        {PuzzleLanguage::Portuguesa, 39}, {PuzzleLanguage::English, 26},
    };
    for (const Case& c : cases) {
        GameGenerator::init(c.language);
        // Sizes count code points, so an accented letter or a Korean syllable counts as one. Each
        // alphabet begins with the 26 English letters, and a language adds its own after them:
        // French has 42 - 26 = 16 more.
        EXPECT_EQ(GameGenerator::size, c.size) << static_cast<int>(c.language);
        EXPECT_EQ(GameGenerator::store.size(), static_cast<std::size_t>(c.size));
        EXPECT_EQ(GameGenerator::store.substr(0, 26), CharacterStore::English);
    }
}

}  // namespace
