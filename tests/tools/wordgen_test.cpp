// The generator's parts: word normalisation, the crossword layout and its checker, the chapter
// tables and the validator on broken files.

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/zip.h"
#include "search/random_util.h"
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

TEST(WordgenLayout, DenseSetsFillTheirBoxTheSameWayForTheSameSeed) {
    // Level word sets that fill a 7 x 7 box only after the search backs up; the resources are
    // generated again from the seed, so a seed must give the same grid every time.
    const std::vector<std::vector<std::u32string>> sets = {
        {U"ANCHOR", U"RANCH", U"ARCH", U"CORN", U"CHAR", U"HORN", U"ARC"},
        {U"DERIVE", U"DRIVE", U"DIVE", U"DEER", U"RIDE", U"EVER", U"REED"},
        {U"BLONDE", U"BLOND", U"NOBLE", U"BLEND", U"BOLD", U"BEND"},
    };
    LayoutOptions box;
    box.maxRows = box.maxColumns = 7;
    Rng first(11), second(11);
    for (const auto& words : sets) {
        const Layout a = layOut(words, first, box);
        const Layout b = layOut(words, second, box);
        EXPECT_EQ(a.words.size(), words.size()) << toUtf8(words.front());
        EXPECT_LE(a.rows, 7);
        EXPECT_LE(a.columns, 7);
        EXPECT_TRUE(checkLayout(a).empty()) << toUtf8(words.front());
        ASSERT_EQ(a.words.size(), b.words.size());
        for (std::size_t k = 0; k < a.words.size(); ++k) {
            EXPECT_EQ(a.words[k].word, b.words[k].word);
            EXPECT_EQ(std::tie(a.words[k].row, a.words[k].column, a.words[k].down),
                      std::tie(b.words[k].row, b.words[k].column, b.words[k].down));
        }
        EXPECT_EQ(a.crossings, b.crossings);
    }
}

TEST(WordgenLayout, WhatCannotBePlacedIsLeftOut) {
    struct Case {
        const char* name;
        std::vector<std::u32string> words;
        LayoutOptions options;
        std::size_t placed;
    };
    LayoutOptions narrow;
    narrow.maxColumns = narrow.maxRows = 4;
    const Case cases[] = {
        {"nothing", {}, {}, 0},
        {"one word", {U"CAT"}, {}, 1},
        {"repeated words once", {U"CAT", U"CAT", U"ACT"}, {}, 2},
        {"no shared letter", {U"ABC", U"XYZ"}, {}, 1},
        {"longer than the box", {U"PLANETS", U"PLAN", U"LAP", U"NAP"}, narrow, 3},
        // AB across and BC down fill a 2 x 2 box; CD would cross C going right, outside it.
        {"more than the box holds", {U"AB", U"BC", U"CD"}, {2, 2, 16}, 2},
    };
    Rng rng(3);
    for (const Case& c : cases) {
        Layout layout = layOut(c.words, rng, c.options);
        EXPECT_EQ(layout.words.size(), c.placed) << c.name;
        if (layout.words.empty()) continue;
        EXPECT_LE(layout.rows, c.options.maxRows) << c.name;
        EXPECT_LE(layout.columns, c.options.maxColumns) << c.name;
        EXPECT_TRUE(checkLayout(layout).empty()) << c.name;
    }
}

TEST(WordgenLayout, SmallBoxesHoldWhatFitsAndTheCheckerAgrees) {
    // Boxes of up to 8 x 8 take the one-board search, larger ones the other: both must give sound
    // grids within the limits, count their crossings right and fill the box when the set allows.
    struct Case {
        const char* name;
        std::vector<std::u32string> words;
        int rows, columns;
        std::size_t placed;
    };
    const Case cases[] = {
        // The greedy placements crowd 7 x 7 before the short words are in: the search backs up.
        {"backs up", {U"SWING", U"SIGN", U"SING", U"WING", U"SIN", U"WIN"}, 7, 7, 6},
        {"backs up far", {U"MARKET", U"MAKER", U"MART", U"MAKE", U"MARK", U"MEAT"}, 7, 7, 6},
        // These fill all 8 rows and columns, where the board's rows and columns meet round.
        {"spans the board",
         {U"TRANSIT", U"STRAIN", U"ARTIST", U"START", U"SAINT", U"TRAIN", U"SATIN"},
         8,
         8,
         7},
        {"a word as long as the board", {U"ABCDEFGH", U"HAT", U"TAB"}, 8, 8, 3},
        {"just fits", {U"CAT", U"DOG", U"COD"}, 3, 3, 3},
        {"cannot all fit", {U"CAT", U"DOG", U"COD"}, 2, 3, 1},
        {"cannot all fit, wide", {U"CAT", U"DOG", U"COD"}, 2, 12, 1},
        {"wider than 8",
         {U"PLANETS", U"PLANET", U"PLANS", U"SLANT", U"LEAPT", U"PANEL"},
         12,
         12,
         6},
    };
    for (const Case& c : cases) {
        Rng rng(5);
        LayoutOptions options;
        options.maxRows = c.rows;
        options.maxColumns = c.columns;
        const Layout layout = layOut(c.words, rng, options);
        EXPECT_EQ(layout.words.size(), c.placed) << c.name;
        EXPECT_LE(layout.rows, c.rows) << c.name;
        EXPECT_LE(layout.columns, c.columns) << c.name;
        EXPECT_TRUE(checkLayout(layout).empty()) << c.name;
        std::map<std::pair<int, int>, int> uses;
        for (const Placement& p : layout.words)
            for (int i = 0; i < static_cast<int>(p.word.size()); ++i)
                ++uses[{p.row + (p.down ? i : 0), p.column + (p.down ? 0 : i)}];
        const auto crossed = std::count_if(uses.begin(), uses.end(),
                                           [](const auto& cell) { return cell.second > 1; });
        EXPECT_EQ(layout.crossings, crossed) << c.name;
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

// Four words that fit a 6 x 6 grid among 196 that never do: the generator places all four in
// nearly every grid, but seldom within the tries it gives the full need.
std::vector<std::u32string> fourAmongUnfitting() {
    std::vector<std::u32string> words = {U"CAT", U"DOG", U"EEL", U"OWL"};
    words.resize(200, U"ABCDEFG");
    return words;
}

TEST(WordgenSearch, PlacementRateFollowsTheGridSize) {
    struct Case {
        const char* name;
        std::vector<std::u32string> words;
        int side;
        int need;
        int successes;  // of 50; -1 = fewer than half
    };
    const Case cases[] = {
        {"roomy", {U"CAT", U"DOG", U"EEL", U"OWL"}, 6, 3, 50},
        {"too long", {U"ABCDEFG"}, 6, 1, 0},
        {"too few", {U"CAT", U"DOG"}, 6, 3, 0},
        // Six six-letter words without a shared letter need all six rows or columns.
        {"crowded", {U"ABCDEF", U"GHIJKL", U"MNOPQR", U"STUVWX", U"YZabcd", U"efghij"}, 6, 6, -1},
        // Reaching the need only after the generator would have lowered it is no success.
        {"late", fourAmongUnfitting(), 6, 4, -1},
        {"accented", {U"ÉTÉ", U"FORÊT", U"NOËL", U"ÎLE"}, 6, 4, 50},
    };
    for (const Case& c : cases) {
        Rng rng(3);
        const int got =
            searchPlacementSuccesses(c.words, PuzzleLanguage::French, c.side, c.need, 50, rng);
        if (c.successes >= 0)
            EXPECT_EQ(got, c.successes) << c.name;
        else
            EXPECT_LT(got, 25) << c.name;
    }
    EXPECT_EQ(searchGridSide(0, 0), 6);
    EXPECT_EQ(searchWordsNeeded(0, 0), 3);
    EXPECT_EQ(searchGridSide(0, 25), 9);
    EXPECT_EQ(searchWordsNeeded(3, 0), 8);
}

// The packs are picked on several threads at once and must come out the same on every run:
// the count depends on the words and the stream only, not on what used the game's generator
// before or beside it.
TEST(WordgenSearch, PlacementCountIsReproducible) {
    // Whether these fit depends on where the first ones went, so on the generator's own source.
    const std::vector<std::u32string> words = {U"ABCDEF", U"GHIJKL", U"MNOPQR",
                                               U"STUVWX", U"YZabcd", U"efghij"};
    auto count = [&] {
        Rng rng(11);
        return searchPlacementSuccesses(words, PuzzleLanguage::English, 6, 6, 50, rng);
    };
    const int first = count();
    RandomUtil::Reset(99);
    for (int i = 0; i < 7; ++i) RandomUtil::getX(6);
    EXPECT_EQ(count(), first);

    std::vector<int> sideBySide(12, -1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t round = 0; round < 3; ++round) sideBySide[t * 3 + round] = count();
        });
    for (std::thread& t : threads) t.join();
    for (int got : sideBySide) EXPECT_EQ(got, first);
}

// A resource root of its own, with the archive password in its settings as the games read it.
class WordgenValidator : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(root_);
        ASSERT_TRUE(
            out_.writeText("settings", kJsonExtension, R"({"archivePassword": "test-pw1"})"));
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    static bool has(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }
    static void expectAll(const std::vector<std::string>& problems,
                          const std::vector<std::string>& expected) {
        for (const std::string& e : expected) {
            EXPECT_TRUE(has(problems, e)) << e;
        }
    }

    // No records: the word rules report them missing once, apart from the files' own faults.
    std::vector<std::string> problemsOf(const std::string& code) const {
        return validateResources(root_, {code}, root_ / "no-records").problems;
    }

    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("wordgen_validate_" + std::to_string(::getpid()));
    Output out_{root_, engine::Secret("test-pw1")};
};

TEST_F(WordgenValidator, CrossProblemsNameTheLanguageFileAndLevel) {
    ASSERT_TRUE(out_.writeZipped(
        "quillMoor/levels/us_levels", "us_levels.json",
        R"({"LevelItems":[{"order":1,"words":"TAC","rowLength":2,"columnLength":3,"PuzzleItems":[)"
        R"({"puzzle":"CAT","row":0,"column":0,"direction":0},)"
        R"({"puzzle":"DOG","row":1,"column":0,"direction":0}]},)"
        R"({"order":1,"words":"XYZ","PuzzleItems":[]}]})"));
    ASSERT_TRUE(out_.writeZipped("quillMoor/levels/us_bonus_words", "b.txt",
                                 "TAC-ACT;CA-X\nQRS-SRQ\nTAC-AT\n"));
    Output wrong(root_, engine::Secret("wrong-pw"));
    ASSERT_TRUE(wrong.writeZipped("quillMoor/levels/us_special_words", "s.txt", "TAC-cAT\n"));
    const std::vector<std::string> problems = problemsOf("us");
    expectAll(
        problems,
        {
            "[us] quillMoor/levels/us_levels level 1: the wheel cannot spell 'DOG'",
            "[us] quillMoor/levels/us_levels level 1: a run of letters is not a placed word",
            "[us] quillMoor/levels/us_levels level 1: appears twice",
            "[us] quillMoor/levels/us_levels level 2: does not load",
            "[us] quillMoor/levels/us_levels: holds 2 levels, not the 1955 playable ones",
            // The store keeps the last line of a key: the bonus word AT has no answer's length.
            "[us] quillMoor/levels/us_bonus_words level 1: 'AT' has a length no answer",
            "[us] quillMoor/levels/us_bonus_words: the line 'TAC-ACT;CA-X' is not KEY-VALUE",
            "[us] quillMoor/levels/us_bonus_words: the key 'QRS' is no level's wheel",
            "[us] quillMoor/levels/us_special_words: does not open with the settings' archive "
            "password",
            "[us] quillMoor/levels/us_chapters: missing",
            "[us] quillMoor/levels/us_chapters: the packs hold 0 levels, not 1955",
            "[us] Tanglewick/level words: missing",
        });
    // Thousands of missing levels make a few lines and a count, not thousands of lines.
    EXPECT_TRUE(has(problems, " more problems"));
    EXPECT_LT(problems.size(), 100u);
}

// German Connect level lines: unique three-letter keys, each its own one answer.
std::string germanLevels(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string letters = {static_cast<char>('A' + i / 676),
                               static_cast<char>('A' + i / 26 % 26),
                               static_cast<char>('A' + i % 26)};
        text += letters + "-" + letters + "--\n";
    }
    return text;
}

TEST_F(WordgenValidator, ConnectLevelsLoadThroughTheGamesStore) {
    const std::string levels = "SPACE\\Language\\German\\de_wordlevels";
    std::string chapters;
    for (int g = 0; g < 20; ++g) chapters += (g ? ",T" : "T") + std::to_string(g);
    chapters += "\n";
    for (int c = 0; c < 64; ++c) chapters += (c ? ",C" : "C") + std::to_string(c);
    ASSERT_TRUE(out_.writeText("SPACE\\Language\\German\\de_chapters", kTextExtension, chapters));

    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::string sound = germanLevels(1475);
    const std::size_t line7 = sound.find("AAH-");
    const std::size_t line9 = sound.find("AAJ-");
    const std::size_t lastLine = sound.rfind('\n', sound.size() - 2) + 1;
    const Case cases[] = {
        {"a short line ends the load",
         "AB-BA\n" + sound,
         {"[de] " + levels + " level 0: the line 'AB-BA' does not have four fields",
          "[de] " + levels + ": does not load: ReadPuzzle_Con: level 0"}},
        {"levels whose words do not fit",
         sound.substr(0, line7) + "AAH-DOG-AAH-HA\nAAI-AAI-CAT-\n" +
             sound.substr(line9, lastLine - line9) + "AAA-AAA--\nZZZ-ZZZ--\n",
         {"[de] " + levels + " level 7: 'AAH' cannot spell 'DOG'",
          "[de] " + levels + " level 7: 'HA' has a length no answer has",
          "[de] " + levels + " level 8: the special word 'CAT' is no answer",
          "[de] " + levels + " level 1474: the letters 'AAA' repeat an earlier level",
          "[de] " + levels + ": holds 1476 levels, not 1475"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(out_.writeZipped(levels, "de.txt", c.text));
        expectAll(problemsOf("de"), c.expected);
    }
    ASSERT_TRUE(out_.writeZipped(levels, "de.txt", sound));
    for (const std::string& p : problemsOf("de")) EXPECT_FALSE(p.starts_with("[de] SPACE")) << p;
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
