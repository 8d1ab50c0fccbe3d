// The generator's parts: word normalisation, the crossword layout and its checker, the chapter
// tables and the validator on broken files.

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/zip.h"
#include "wordgen/connect.h"
#include "wordgen/cross.h"
#include "wordgen/languages.h"
#include "wordgen/layout.h"
#include "wordgen/lexicon.h"
#include "wordgen/output.h"
#include "wordgen/random.h"
#include "wordgen/riddle.h"
#include "wordgen/search.h"
#include "wordgen/text.h"
#include "wordgen/validate.h"

namespace wordgen {
namespace {

TEST(WordgenNormalize, EntriesBecomeGameWordsOrAreDropped) {
    struct Case {
        const char* code;
        const char* entry;
        const char* word;  // "" = dropped
    };
    const Case cases[] = {
        {"us", "cat", "CAT"},   {"us", "Paris", ""},    {"us", "it's", ""},
        {"us", "NATO", ""},     {"us", "ab", ""},       {"us", "abcdefgh", ""},
        {"us", "nth", ""},      {"de", "Straße", ""},   {"de", "Bär", "BÄR"},
        {"de", "Haus", "HAUS"}, {"de", "USA", ""},      {"fr", "été", "ETE"},
        {"fr", "cœur", ""},     {"es", "niño", "NIÑO"}, {"es", "canción", "CANCION"},
        {"da", "blå", "BLÅ"},   {"nl", "café", ""},     {"cs", "prst", "PRST"},
        {"ru", "ёлка", "ЕЛКА"}, {"ru", "стр", ""},      {"jp", "ねこ", "ねこ"},
        {"jp", "ネコ", ""},     {"th", "กก", "กก"},     {"th", "กิน", ""},
    };
    for (const Case& c : cases) {
        const Language* language = findLanguage(c.code);
        ASSERT_NE(language, nullptr) << c.code;
        EXPECT_EQ(toUtf8(normalizeWord(*language, toU32(c.entry))), c.word)
            << c.code << " " << c.entry;
    }
}

TEST(WordgenLexicon, FindsTheWordsAWheelSpellsAndKeepsBlockedWordsOut) {
    const Language& us = *findLanguage("us");
    Blocklist blocked;
    blocked.add(U"TACI*");
    Lexicon lexicon(us,
                    {{"cat", true, ""},
                     {"act", true, ""},
                     {"tact", false, ""},
                     {"acts", true, ""},
                     {"tacit", true, ""}},
                    blocked);
    EXPECT_EQ(lexicon.find(U"TACIT"), -1);
    std::vector<std::u32string> spelled;
    for (int id : lexicon.formable(signatureOf(U"TACT"), 3))
        spelled.push_back(lexicon.words()[static_cast<std::size_t>(id)]);
    EXPECT_EQ(spelled, (std::vector<std::u32string>{U"ACT", U"CAT", U"TACT"}));
    EXPECT_FALSE(lexicon.isCommon(lexicon.find(U"TACT")));
}

TEST(WordgenLexicon, GermanNamesAreNoAnswers) {
    // Nouns and names are both capitalised; only nouns carry the plural and compound flags.
    Lexicon lexicon(
        *findLanguage("de"),
        {{"Hut", true, "STmij"}, {"Tim", true, "S"}, {"Linz", true, "m"}, {"gut", true, "A"}},
        Blocklist{});
    EXPECT_TRUE(lexicon.isCommon(lexicon.find(U"HUT")));
    EXPECT_TRUE(lexicon.isCommon(lexicon.find(U"GUT")));
    EXPECT_FALSE(lexicon.isCommon(lexicon.find(U"TIM")));
    EXPECT_FALSE(lexicon.isCommon(lexicon.find(U"LINZ")));
}

TEST(WordgenLayout, GridsAreConnectedWithoutStrayRuns) {
    const std::vector<std::vector<std::u32string>> sets = {
        {U"CAT", U"ACT"},
        {U"STONE", U"NOTES", U"ONES", U"TONE", U"SET", U"TEN"},
        {U"PLANETS", U"PLANET", U"PLANS", U"SLANT", U"LEAPT", U"PANEL", U"SPENT"},
    };
    Rng rng(7);
    for (const auto& words : sets) {
        Layout layout = layOut(words, rng, LayoutOptions{});
        EXPECT_GE(layout.words.size(), 2u);
        EXPECT_LE(layout.rows, 8);
        EXPECT_LE(layout.columns, 8);
        EXPECT_TRUE(checkLayout(layout).empty()) << toUtf8(words.front());
    }
}

TEST(WordgenLayout, CheckerNamesEachFault) {
    struct Case {
        const char* name;
        Layout layout;
        const char* problem;
    };
    const Case cases[] = {
        // CAT across and TEA down from its T.
        {"sound", {{{U"CAT", 0, 0, false}, {U"TEA", 0, 2, true}}, 3, 3, 1}, nullptr},
        {"disagree",
         {{{U"CAT", 0, 0, false}, {U"SEA", 0, 2, true}}, 3, 3, 1},
         "crossing letters disagree"},
        // DOG right under CAT spells CD, AO and TG downwards.
        {"side contact",
         {{{U"CAT", 0, 0, false}, {U"DOG", 1, 0, false}}, 2, 3, 0},
         "a run of letters is not a placed word"},
        {"apart",
         {{{U"CAT", 0, 0, false}, {U"DOG", 2, 0, false}}, 3, 3, 0},
         "a word is not connected to the others"},
        {"outside", {{{U"CAT", 0, 1, false}}, 1, 3, 0}, "a letter lies outside the grid"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = checkLayout(c.layout);
        if (c.problem == nullptr) {
            EXPECT_TRUE(problems.empty()) << c.name;
        } else {
            EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
                << c.name;
        }
    }
}

TEST(WordgenTables, ChapterTablesAddUpToEveryLanguagesLevels) {
    ASSERT_EQ(languages().size(), 17u);
    int connect = 0, cross = 0;
    for (const Language& l : languages()) {
        int sum = 0;
        for (int c = 0; c < l.connectChapterCount; ++c)
            sum += connectChapterRange(l.index == 0, c).count;
        EXPECT_EQ(sum, l.connectLevelCount) << l.code;
        int packs = 0;
        for (const CrossChapter& ch : crossChapters(l, l.crossLevelCount))
            for (const CrossPack& p : ch.packs) packs += p.count;
        EXPECT_EQ(packs, l.crossLevelCount) << l.code;
        connect += l.connectLevelCount;
        cross += l.crossLevelCount;
    }
    EXPECT_EQ(connect, 18655);
    EXPECT_EQ(cross, 15446);
    EXPECT_EQ(connectGroupCount(99), 26);
    EXPECT_EQ(connectGroupCount(31), 9);
}

TEST(WordgenRiddle, SolverFollowsTheTraceAndFallRules) {
    struct Case {
        const char* name;
        RiddleBoard board;
        std::vector<std::string> answers;
        bool solvable;
    };
    const Case cases[] = {
        // CAT runs up the right column; DOG then bends over the top; EEL is left after the fall.
        {"after falls", {"GOT", "DLA", "EEC"}, {"CAT", "DOG", "EEL"}, true},
        {"order free", {"GOT", "DLA", "EEC"}, {"EEL", "DOG", "CAT"}, true},
        // A and I are corners apart, and C to D is no step, so neither answer can start.
        {"no trace", {"ABC", "DEF", "GHI"}, {"AI", "BCDEFGH"}, false},
        {"cells used once", {"AB", "CD"}, {"ABA"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(riddleSolvable(c.board, c.answers), c.solvable) << c.name;
    EXPECT_EQ(riddleSlotRow({3, 3, 3}), "11:3,7");
    EXPECT_EQ(riddleSlotRow({4}), "4:");
}

TEST(WordgenSearch, PlacementRateFollowsTheGridSize) {
    struct Case {
        const char* name;
        std::vector<std::u32string> words;
        int side;
        int need;
        int successes;  // of 50
    };
    const Case cases[] = {
        {"roomy", {U"CAT", U"DOG", U"EEL", U"OWL"}, 6, 3, 50},
        {"too long", {U"ABCDEFG"}, 6, 1, 0},
        {"too few", {U"CAT", U"DOG"}, 6, 3, 0},
        // Six six-letter words without a shared letter need all six rows or columns.
        {"crowded", {U"ABCDEF", U"GHIJKL", U"MNOPQR", U"STUVWX", U"YZabcd", U"efghij"}, 6, 6, -1},
    };
    for (const Case& c : cases) {
        Rng rng(3);
        const int got = searchPlacementSuccesses(c.words, c.side, c.need, 50, rng);
        if (c.successes >= 0)
            EXPECT_EQ(got, c.successes) << c.name;
        else
            EXPECT_LT(got, 50) << c.name;
    }
    EXPECT_EQ(searchGridSide(0, 0), 6);
    EXPECT_EQ(searchWordsNeeded(0, 0), 3);
    EXPECT_EQ(searchGridSide(0, 25), 9);
    EXPECT_EQ(searchWordsNeeded(3, 0), 8);
}

class WordgenValidator : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("wordgen_validate_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::vector<std::string> problemsWith(const std::string& levelsJson) {
        Output out(root_, engine::Secret("test-pw1"));
        EXPECT_TRUE(out.writeZipped("quillMoor/levels/us_levels", "us_levels.json", levelsJson));
        return validateResources(root_, "test-pw1", {"us"}).problems;
    }
    static bool mentions(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }

    std::filesystem::path root_;
};

TEST_F(WordgenValidator, ReportsBrokenLevelsAndMissingFiles) {
    const std::string level =
        R"({"LevelItems":[{"order":1,"words":"TAC","rowLength":2,"columnLength":3,"PuzzleItems":[)"
        R"({"puzzle":"CAT","row":0,"column":0,"direction":0},)"
        R"({"puzzle":"DOG","row":1,"column":0,"direction":0}]}]})";
    std::vector<std::string> problems = problemsWith(level);
    EXPECT_TRUE(mentions(problems, "a run of letters is not a placed word"));
    EXPECT_TRUE(mentions(problems, "the wheel cannot spell 'DOG'"));
    EXPECT_TRUE(mentions(problems, "the orders are not exactly 1..1955"));
    EXPECT_TRUE(mentions(problems, "us_bonus_words: missing"));
    EXPECT_TRUE(mentions(problems, "Tanglewick/level words: missing"));
}

TEST_F(WordgenValidator, RewritingTheSameTextKeepsTheArchive) {
    Output first(root_, engine::Secret("test-pw1"));
    ASSERT_TRUE(first.writeZipped("a/b", "b.txt", "ONE-TWO\n"));
    const auto file = resourceFile(root_, "a/b", kZipExtension);
    const auto before = std::filesystem::last_write_time(file);
    Output again(root_, engine::Secret("test-pw1"));
    ASSERT_TRUE(again.writeZipped("a/b", "b.txt", "ONE-TWO\n"));
    EXPECT_EQ(again.changed(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    ASSERT_TRUE(again.writeZipped("a/b", "b.txt", "ONE-THREE\n"));
    EXPECT_EQ(again.changed(), 1);
    EXPECT_EQ(readZipped(file, "test-pw1"), "ONE-THREE\n");
    EXPECT_EQ(readZipped(file, "wrong-pw"), std::nullopt);
}

TEST(WordgenZipHeaders, SizesMustPrecedeTheData) {
    engine::ZipFileToWrite file{"x.txt", "hello"};
    auto archive = engine::writeZip(std::span<const engine::ZipFileToWrite>(&file, 1), "test-pw1",
                                    engine::ZipEncryption::Aes256);
    ASSERT_TRUE(archive);
    std::string bytes(archive->begin(), archive->end());
    EXPECT_TRUE(checkLocalHeaders(bytes).empty());
    // Bit 3 with zero sizes: what a streaming writer leaves for the data descriptor.
    bytes[6] = static_cast<char>(bytes[6] | 0x08);
    for (int i = 18; i < 26; ++i) bytes[static_cast<std::size_t>(i)] = 0;
    EXPECT_FALSE(checkLocalHeaders(bytes).empty());
    EXPECT_FALSE(checkLocalHeaders("not a zip").empty());
}

}  // namespace
}  // namespace wordgen
