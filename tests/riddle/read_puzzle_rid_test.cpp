// The Riddle level files: line rules, loading once, the price-region flag, level reads, lottery
// words, damaged files, and every level of the generated resources.

#include "riddle/read_puzzle_rid.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "frame/state/device_link.h"
#include "riddle/isstuck.h"
#include "riddle_data.h"

namespace {

using riddletest::writeLevelFile;

// Levels are counted from 0 while the lines start at 1, so readGuan(1) reads "2;fowl;fw,lo". The
// mixed case there exercises the upper-casing, the repeated CODE the search for a first
// occurrence, and the short last line a level that loads but cannot be read.
constexpr const char* kPuzzle =
    "1;HOOF;OH,FO\n"
    "2;fowl;fw,lo\n"
    "3;CODE,COD,CODE;ABC,DEF,GHI,JKL\n"
    "4;only two fields\n";
constexpr const char* kThemes = "Animals\nFood\n";
// Each line lays out one level's slots, with rows split by ';' and each row written as
// positions:gaps. "5:2;6:" is a row of five positions with position 2 left empty, then a full row
// of six.
constexpr const char* kPailie = "10:3\n5:2;6:\n";
// Keys are levels counted from 0. The lower-case word stays as written on loading, which is what
// keeps it from matching an upper-cased answer later.
constexpr const char* kChouj = "2;CODE\n3;code\n";

// A harness on a resource folder of its own, holding the level files a test writes.
struct RiddleFiles : ::testing::Test {
    // The files are written before any engine exists, so a test can still replace or remove them
    // before its first harness() call.
    RiddleFiles() {
        root = enginetest::makeTempDir("riddle-levels");
        writeAll(kPuzzle, kThemes, kPailie, kChouj);
    }
    ~RiddleFiles() override { std::filesystem::remove_all(root); }

    void writeAll(const std::string& puzzle, const std::string& themes, const std::string& pailie,
                  const std::string& chouj) {
        writeLevelFile(root, "puzzle", puzzle);
        writeLevelFile(root, "themes", themes);
        writeLevelFile(root, "pailie", pailie);
        writeLevelFile(root, "chouj", chouj);
    }

    // Builds the engine on the first call only. Later calls return the same one and ignore their
    // options, so a test that wants other options or another offset must call h.reset() first.
    enginetest::Harness& harness(enginetest::HarnessOptions options = {}) {
        if (!h) {
            options.resourceRoot = root;
            options.utcOffset = offset;
            h = std::make_unique<enginetest::Harness>(options);
        }
        return *h;
    }

    // Members are destroyed in reverse order, so the engine in h goes first and the statics are
    // reset after it.
    riddletest::RiddleDataGuard guard;
    std::filesystem::path root;
    std::chrono::minutes offset{0};
    std::unique_ptr<enginetest::Harness> h;
};

TEST_F(RiddleFiles, LineEndingsAndBlankLinesDoNotCount) {
    // Covers CRLF, a lone CR and LF as line ends, with blank lines at the start, middle and end.
    // The lottery file holds nothing but a line end, which must still count as a successful load
    // with no words.
    writeAll("1;A;B\r\n\r\n2;C;D\r\n", "One\r\rTwo\r\n", "\n\n3:\n\n4:1\n", "\r\n");
    harness();
    ReadPuzzle_Rid::Init();
    EXPECT_EQ(ReadPuzzle_Rid::levelword, (std::vector<std::string>{"1;A;B", "2;C;D"}));
    EXPECT_EQ(ReadPuzzle_Rid::themes, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(ReadPuzzle_Rid::pailie, (std::vector<std::string>{"3:", "4:1"}));
    EXPECT_TRUE(ReadPuzzle_Rid::choudic.empty());
    EXPECT_TRUE(ReadPuzzle_Rid::isInited);
}

TEST_F(RiddleFiles, LoadsOnceForTheWholeProcess) {
    harness();
    ReadPuzzle_Rid::Init();
    ASSERT_TRUE(ReadPuzzle_Rid::isInited);
    EXPECT_EQ(ReadPuzzle_Rid::levelword.size(), 4u);
    EXPECT_EQ(ReadPuzzle_Rid::pailie, (std::vector<std::string>{"10:3", "5:2;6:"}));
    EXPECT_EQ(ReadPuzzle_Rid::choudic, (std::map<int, std::string>{{2, "CODE"}, {3, "code"}}));
    EXPECT_FALSE(ReadPuzzle_Rid::isindia);

    // New files, a new engine in India: nothing is read again.
    writeAll("9;X;Y\n", "Other\n", "1:\n", "");
    offset = std::chrono::minutes(330);
    // Without dropping the old engine, harness() would return it and the new offset would have no
    // effect.
    h.reset();
    harness();
    ReadPuzzle_Rid::Init();
    EXPECT_EQ(ReadPuzzle_Rid::levelword.size(), 4u);
    EXPECT_EQ(ReadPuzzle_Rid::themes, (std::vector<std::string>{"Animals", "Food"}));
    EXPECT_FALSE(ReadPuzzle_Rid::isindia);
}

TEST_F(RiddleFiles, IndiaPricesNeedTheZoneHoursAndEnglish) {
    struct Case {
        int offsetMinutes;
        const char* language;
        bool india;
    };
    // Any offset from 300 to 359 minutes has 5 whole hours and passes with English; 270 has 4 and
    // 360 has 6, so both fail. The sign matters too: -330 is refused.
    const Case cases[] = {
        {330, "English", true},   {300, "English", true},  {359, "English", true},
        {330, "Hindi", false},    {270, "English", false}, {360, "English", false},
        {-330, "English", false}, {0, "English", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offsetMinutes) + " " + c.language);
        // Init does nothing once isInited is set, so without this reset every case after the first
        // would see the first one's flag.
        riddletest::resetRiddleData();
        offset = std::chrono::minutes(c.offsetMinutes);
        h.reset();
        engine::Settings settings;
        settings.device.systemLanguage = c.language;
        harness({.device = true, .deviceSettings = settings});
        frame::DeviceLink link(h->device());
        ReadPuzzle_Rid::Init();
        EXPECT_EQ(ReadPuzzle_Rid::isindia, c.india);
    }
}

TEST_F(RiddleFiles, AMissingFileLoadsNothingAndIsTriedAgain) {
    std::filesystem::remove(root / "Cindermoss" / "Level" / "chouj.txt");
    harness();
    ReadPuzzle_Rid::Init();
    EXPECT_FALSE(ReadPuzzle_Rid::isInited);
    // The puzzle file itself was intact, so an empty list shows that loading is all or nothing:
    // one missing file keeps the other three from being published.
    EXPECT_TRUE(ReadPuzzle_Rid::levelword.empty());
    EXPECT_TRUE(h->log().contains(engine::LogLevel::Error, "Cindermoss/Level/chouj"));

    writeLevelFile(root, "chouj", kChouj);
    h->restart();
    ReadPuzzle_Rid::Init();
    EXPECT_TRUE(ReadPuzzle_Rid::isInited);
    // Four lines and not eight: the failed attempt left nothing behind for the second one to add
    // to.
    EXPECT_EQ(ReadPuzzle_Rid::levelword.size(), 4u);
    EXPECT_EQ(ReadPuzzle_Rid::choudic.size(), 2u);
}

TEST_F(RiddleFiles, DamagedLotteryLinesAreSkipped) {
    writeLevelFile(root, "chouj", "2;CODE\nnoseparator\nx;WORD\n2;OTHER\n 3 ;COD\n");
    harness();
    ReadPuzzle_Rid::Init();
    ASSERT_TRUE(ReadPuzzle_Rid::isInited);
    // The first entry for a level wins, so CODE stays and OTHER is dropped, and the spaces around
    // the key in " 3 " are ignored. Each dropped line must leave a warning of its own.
    EXPECT_EQ(ReadPuzzle_Rid::choudic, (std::map<int, std::string>{{2, "CODE"}, {3, "COD"}}));
    EXPECT_TRUE(h->log().contains(engine::LogLevel::Warning, "'noseparator'"));
    EXPECT_TRUE(h->log().contains(engine::LogLevel::Warning, "'x;WORD'"));
    EXPECT_TRUE(h->log().contains(engine::LogLevel::Warning, "second lottery word 'OTHER'"));
}

TEST_F(RiddleFiles, ReadGuanUpperCasesAnswersAndRows) {
    harness();
    ReadPuzzle_Rid::Init();
    EXPECT_TRUE(ReadPuzzle_Rid::readGuan(1));
    EXPECT_EQ(ReadPuzzle_Rid::word, "FOWL");
    EXPECT_EQ(ReadPuzzle_Rid::linec, "FW,LO");

    // Index 3 is the line with two fields, 4 is one past the end and -1 lies before the start.
    // Because a good read came just before, the empty strings show that a failed read clears the
    // old level instead of leaving it in place.
    for (int bad : {3, 4, -1}) {
        SCOPED_TRACE(bad);
        h->log().clear();
        EXPECT_FALSE(ReadPuzzle_Rid::readGuan(bad));
        EXPECT_EQ(ReadPuzzle_Rid::word, "");
        EXPECT_EQ(ReadPuzzle_Rid::linec, "");
        EXPECT_TRUE(h->log().contains(engine::LogLevel::Error, "ReadPuzzle_Rid.readGuan"));
    }
}

TEST_F(RiddleFiles, LotteryWordGlowsOverItsFirstOccurrence) {
    harness();
    ReadPuzzle_Rid::Init();
    struct Case {
        const char* name;
        int choujL;  // -2: never stored
        int guan;
        bool due;
        int cnum;
        int cleng;
    };
    // A word is due only when the level is above the stored choujL: level 2 is due against -1, but
    // not against 2 or 5. Being due and glowing are separate results, as the last case shows:
    // "code" is due, yet equals no upper-cased answer, so cnum is -1.
    const Case cases[] = {
        {"level 0 is never due", -2, 0, false, -1, 0},
        {"a level without a lottery word", -1, 1, false, -1, 0},
        {"the first of two equal answers", -1, 2, true, 0, 4},
        {"the wheel already ran at this level", 2, 2, false, -1, 0},
        {"the wheel ran at a later level", 5, 2, false, -1, 0},
        {"a lower-case word is due but never glows", -1, 3, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.choujL == -2)
            h->engine().prefs().deleteKey("choujL");
        else
            h->engine().prefs().setInt("choujL", c.choujL);
        // 7 is no expected result, so a case passes only if ischoul itself writes cnum, even when
        // nothing is due.
        ValueObj::cnum = 7;
        ValueObj::cleng = 0;
        // Level 3's answers stand in for every level: only the lottery table differs.
        ASSERT_TRUE(ReadPuzzle_Rid::readGuan(2));
        EXPECT_EQ(ReadPuzzle_Rid::ischoul(c.guan), c.due);
        EXPECT_EQ(ValueObj::cnum, c.cnum);
        // The length has a meaning only when there is a place to glow, so it is left unchecked
        // when cnum is -1.
        if (c.cnum >= 0) {
            EXPECT_EQ(ValueObj::cleng, c.cleng);
        }
    }

    // The running offset counts the answers before the word.
    ReadPuzzle_Rid::choudic[2] = "COD";
    h->engine().prefs().setInt("choujL", -1);
    // Still uses the answers CODE,COD,CODE from the loop's last readGuan. COD comes after the four
    // letters of CODE, hence offset 4 and length 3.
    ASSERT_TRUE(ReadPuzzle_Rid::ischoul(2));
    EXPECT_EQ(ValueObj::cnum, 4);
    EXPECT_EQ(ValueObj::cleng, 3);
}

// --- The generated resources --------------------------------------------------------------

// Grid class of a level's pack: {columns, rows, slot rows}.
struct GridClass {
    // slotRows is 0 for the 2 by 2 boards because the first ten levels have no line in the layout
    // file.
    int columns, rows, slotRows;
};

// Five levels make a topic. Topics 0 and 1 form pack 0, and every four topics after that form
// another. Level 90 is topic 18, so pack (18 + 2) / 4 = 5, which is the first pack with 3 by 4
// boards.
GridClass gridClassOf(int level) {
    const int topic = level / 5;
    const int pack = topic < 2 ? 0 : (topic + 2) / 4;
    // The pack at which each grid class begins, in rising order and parallel to classes. The loop
    // below stops at the last class already begun: pack 6 is past 5 but not 7, so it gets class 2.
    const std::array<int, 8> firstPack{0, 1, 5, 7, 11, 14, 18, 22};
    const std::array<GridClass, 8> classes{
        {{2, 2, 0}, {3, 3, 1}, {3, 4, 1}, {4, 4, 2}, {4, 5, 2}, {5, 5, 2}, {5, 6, 3}, {6, 6, 3}}};
    int c = 0;
    while (c + 1 < 8 && pack >= firstPack[static_cast<std::size_t>(c + 1)]) ++c;
    return classes[static_cast<std::size_t>(c)];
}

// Slots of one layout line, checking each row description on the way.
int slotCount(const std::string& line, int rowsExpected) {
    const std::vector<std::string> rows = ReadPuzzle_Rid::split(line, ';');
    EXPECT_EQ(static_cast<int>(rows.size()), rowsExpected) << line;
    int slots = 0;
    for (const std::string& row : rows) {
        const std::size_t colon = row.find(':');
        EXPECT_NE(colon, std::string::npos) << line;
        // EXPECT_NE does not stop the function, so a row without a colon is skipped here and adds
        // no slots.
        if (colon == std::string::npos) continue;
        const int positions = std::stoi(row.substr(0, colon));
        // A set, so a gap listed twice is taken off only once. For "5:2;6:" the sum is (5 - 1) + 6
        // = 10 slots.
        std::set<int> empty;
        const std::string rest = row.substr(colon + 1);
        if (!rest.empty())
            for (const std::string& e : ReadPuzzle_Rid::split(rest, ','))
                empty.insert(std::stoi(e));
        for (int e : empty) EXPECT_TRUE(e >= 0 && e < positions) << line;
        slots += positions - static_cast<int>(empty.size());
    }
    return slots;
}

TEST(RiddleResources, EveryGeneratedLevelLoadsAndFitsItsBoard) {
    riddletest::RiddleDataGuard guard;
    enginetest::HarnessOptions options;
    options.resourceRoot = riddletest::appResources();
    enginetest::Harness h{options};
    ReadPuzzle_Rid::Init();
    ASSERT_TRUE(ReadPuzzle_Rid::isInited);
    // The three sizes depend on each other: 490 levels at five to a topic give 98 themes, and the
    // ten levels without a layout leave 480 layout lines.
    ASSERT_EQ(ReadPuzzle_Rid::levelword.size(), 490u);
    ASSERT_EQ(ReadPuzzle_Rid::themes.size(), 98u);
    ASSERT_EQ(ReadPuzzle_Rid::pailie.size(), 480u);
    EXPECT_FALSE(ReadPuzzle_Rid::choudic.empty());

    for (int level = 0; level < 490; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(ReadPuzzle_Rid::readGuan(level));
        const GridClass g = gridClassOf(level);
        const std::vector<std::string> rows = ReadPuzzle_Rid::split(ReadPuzzle_Rid::linec, ',');
        ASSERT_EQ(static_cast<int>(rows.size()), g.rows);
        for (const std::string& row : rows) EXPECT_EQ(static_cast<int>(row.size()), g.columns);
        const std::vector<std::string> answers = ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ',');
        // Only letters are summed, since splitting removes the commas. The answers must use every
        // cell exactly, so a 3 by 3 board needs 9 letters.
        const std::size_t letters =
            std::accumulate(answers.begin(), answers.end(), std::size_t{0},
                            [](std::size_t n, const std::string& a) { return n + a.size(); });
        EXPECT_EQ(static_cast<int>(letters), g.columns * g.rows);
        if (level >= 10) {
            // Layout lines start at level 10, hence the shift by ten. Slots and cells must be
            // equal in number, one slot for each letter on the board.
            EXPECT_EQ(
                slotCount(ReadPuzzle_Rid::pailie[static_cast<std::size_t>(level - 10)], g.slotRows),
                g.columns * g.rows);
            // A solvable board has some answer to trace before anything is found.
            Isstuck detector(1, g.columns, g.rows);
            detector.init();
            EXPECT_TRUE(detector.panduan({}));
        }
        // Most checks of a lottery word belong here, because a word that is not among its level's
        // answers could never glow, and level 0 is never due.
        const auto lottery = ReadPuzzle_Rid::choudic.find(level);
        if (lottery != ReadPuzzle_Rid::choudic.end()) {
            EXPECT_GT(level, 0);
            EXPECT_NE(std::find(answers.begin(), answers.end(), lottery->second), answers.end());
        }
    }
    // The loop above looks up only levels 0 to 489, so an entry for a later level would otherwise
    // go unnoticed.
    for (const auto& [level, word] : ReadPuzzle_Rid::choudic) EXPECT_LT(level, 490) << word;
    // Damaged or repeated lottery lines are skipped with a warning and never reach the table, so
    // the log is the one place where they would show.
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Warning, "ReadPuzzle_Rid"));
}

}  // namespace
