// The Search puzzle store: what is playable on a fresh install and after wins, moving on after a
// win, one progress file per language, damaged progress files, and the one-time import.

#include "search/read_puzzle_sea.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "frame/state/keepsake_plus.h"
#include "harness.h"
#include "search/earlier_edition.h"
#include "search/serch_data.h"

namespace fs = std::filesystem;

namespace {

// English: "A" (3 puzzles), "B" (2), then "A" again (1), which is a pack of its own.
constexpr const char* kEnglishPacks =
    "A,a1,,CAT,DOG\n"
    "A,a2,,COW\n"
    "A,a3,,EWE,RAM\n"
    "B,b1,,OAK\n"
    "B,b2,,ELM,ASH\n"
    "A,a4,,YAK\n";
// The French and German packs differ from the English ones in number and words, so a test notices
// when the wrong language was loaded.
constexpr const char* kFrenchPacks = "P,p1,,CHAT\nP,p2,,CHIEN\n";
constexpr const char* kGermanPacks = "Paket,k1,,HUND\nPaket,k2,,KATZE\nPaket,k3,,MAUS\n";

class ReadPuzzleSeaTest : public ::testing::Test {
protected:
    // Runs inside the initializer of h, so the pack files are on disk before the harness starts
    // with this folder as its resource root.
    static enginetest::HarnessOptions withPacks(const fs::path& root) {
        fs::create_directories(root / "package" / "puzzles");
        auto write = [&](const char* name, const char* text) {
            // The temporary stream closes at the end of the statement, which flushes the file.
            // Binary mode keeps the line ends as written.
            std::ofstream(root / "package" / "puzzles" / name, std::ios::binary) << text;
        };
        write("puzzle_en.pack", kEnglishPacks);
        write("puzzle_fr.pack", kFrenchPacks);
        write("puzzle_de.pack", kGermanPacks);
        enginetest::HarnessOptions options;
        options.resourceRoot = root;
        return options;
    }

    // The indexes are static and would otherwise carry over from one test to the next; GetLevel
    // depends on them.
    void SetUp() override {
        SerchData::GroupIndex = 0;
        SerchData::ChildIndex = 0;
    }
    void TearDown() override {
        // The edition is registered globally, so it is dropped here to keep a later test from
        // importing out of it.
        search::setEarlierEdition(nullptr);
        fs::remove_all(root);
    }

    // Looked up anew on each call, so no test holds a reference across h.restart().
    ReadPuzzle_Sea& store() { return *ReadPuzzle_Sea::Instance(); }
    fs::path progressFile(const char* packFile) const {
        return h.dataDir() / ("playerData_" + std::string(packFile));
    }
    // Which puzzles are playable, pack by pack: "1" playable, "0" not, "|" between packs, and a
    // "+" before a pack that is unlocked.
    std::string playable() {
        std::string out;
        for (const PuzzlePack& pack : store().PuzzlePackList()) {
            if (!out.empty()) out += '|';
            if (pack.CanPlay) out += '+';
            for (const Puzzle& puzzle : pack.Puzzles()) out += puzzle.CanPlay ? '1' : '0';
        }
        return out;
    }

    // Must stay declared before h: members are initialized in this order, and the initializer of h
    // reads root.
    fs::path root = enginetest::makeTempDir("sea-packs");
    enginetest::Harness h{withPacks(root)};
};

TEST_F(ReadPuzzleSeaTest, FreshInstallOpensOnlyTheFirstPuzzleAndTheFirstSaveWritesEverything) {
    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(playable(), "+100|00|0");
    // Init alone writes nothing; the file appears with the first save.
    EXPECT_FALSE(fs::exists(progressFile("puzzle_en.pack")));
    ASSERT_NE(store().GetPuzzles("B"), nullptr);
    EXPECT_EQ(store().GetPuzzles("B")->at(1).Words(), (std::vector<std::string>{"ELM", "ASH"}));
    EXPECT_EQ(store().GetPuzzles("A")->size(), 3u) << "the first pack of the name";
    EXPECT_EQ(store().GetPuzzles("C"), nullptr);

    // Solving a1 makes a2 playable, which turns 100 into 110, and writes all three packs, not just
    // the changed puzzle.
    store().saveBestTime(0, 0, 42);
    EXPECT_EQ(playable(), "+110|00|0");
    ASSERT_TRUE(fs::exists(progressFile("puzzle_en.pack")));

    // After a restart everything comes from the progress file, even when the pack file changed.
    std::ofstream(root / "package" / "puzzles" / "puzzle_en.pack") << "Z,z1,,NEW\n";
    h.restart();
    store().Init(PuzzleLanguage::English);
    // Three packs can only come from the progress file, since the pack file now holds the single
    // pack Z.
    ASSERT_EQ(store().PuzzlePackList().size(), 3u);
    EXPECT_EQ(store().PuzzlePackList()[2].Name, "A");
    EXPECT_EQ(store().GetPuzzles(0, 2), (std::vector<std::string>{"EWE", "RAM"}));
    EXPECT_EQ(store().PuzzlePackList()[1].Puzzles()[0].Name, "b1");
    EXPECT_EQ(store().GetBestTime(0, 0), 42);
    EXPECT_EQ(playable(), "+110|00|0");
}

TEST_F(ReadPuzzleSeaTest, WinsOpenTheNextPuzzleAndTheLastOfAPackOpensTheNextPack) {
    store().Init(PuzzleLanguage::English);
    // Neither call may store a time or open a2: 0 is the mark of an unsolved puzzle, so it cannot
    // also be a best time.
    store().saveBestTime(0, 0, 0);
    store().saveBestTime(0, 0, -5);
    EXPECT_EQ(store().GetBestTime(0, 0), 0) << "no time of 0 or less counts as solved";
    EXPECT_EQ(playable(), "+100|00|0");

    store().saveBestTime(0, 0, 30);
    store().saveBestTime(0, 1, 31);
    EXPECT_EQ(playable(), "+111|00|0");
    // a3 is the last puzzle of its pack, so this win unlocks B together with its first puzzle. The
    // third pack stays closed.
    store().saveBestTime(0, 2, 32);
    EXPECT_EQ(playable(), "+111|+10|0");
    EXPECT_FLOAT_EQ(store().PuzzlePackList()[0].CompletedRadio(), 1.0f);
    EXPECT_FLOAT_EQ(store().PuzzlePackList()[1].CompletedRadio(), 0.0f);

    // A later solved puzzle stays playable past a gap, and a new best replaces the old one.
    store().saveBestTime(1, 1, 50);
    store().saveBestTime(0, 0, 12);
    EXPECT_EQ(playable(), "+111|+11|0");
    EXPECT_EQ(store().GetBestTime(0, 0), 12);
    EXPECT_FLOAT_EQ(store().PuzzlePackList()[1].CompletedRadio(), 0.5f);

    // The same picture must come back from the file, with the gap at b1 still in it.
    h.restart();
    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(playable(), "+111|+11|0");
}

TEST_F(ReadPuzzleSeaTest, NextPuzzleMovesOnOpensTheNextPackAndStaysOnTheVeryLast) {
    store().Init(PuzzleLanguage::English);
    struct Case {
        int group, child, wantGroup, wantChild;
    };
    // The order matters, since all cases share one store. {1, 0} runs while B is still locked and
    // moves on regardless; {0, 2} and {1, 1} then unlock the second and third pack. {2, 0} has
    // nowhere to go, keeps its indexes and logs the end of the game.
    for (Case c : {Case{0, 0, 0, 1}, Case{0, 1, 0, 2}, Case{1, 0, 1, 1}, Case{0, 2, 1, 0},
                   Case{1, 1, 2, 0}, Case{2, 0, 2, 0}}) {
        // Copies, because GetNextPuzzle changes its arguments and the messages below need the
        // starting position.
        int group = c.group, child = c.child;
        store().GetNextPuzzle(group, child);
        EXPECT_EQ(group, c.wantGroup) << c.group << "," << c.child;
        EXPECT_EQ(child, c.wantChild) << c.group << "," << c.child;
    }
    EXPECT_TRUE(h.log().contains("SearchGameFinished"));
    // Moving on unlocks the packs but marks none of their puzzles as playable: that comes from
    // wins, hence +00 and +0.
    EXPECT_EQ(playable(), "+100|+00|+0");

    // Opening a pack is saved at once.
    h.restart();
    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(playable(), "+100|+00|+0");
}

TEST_F(ReadPuzzleSeaTest, EachLanguageKeepsItsOwnProgressAndKoreanReadsEnglish) {
    store().Init(PuzzleLanguage::English);
    store().saveBestTime(0, 0, 20);
    store().Init(PuzzleLanguage::French);
    EXPECT_EQ(store().CurrentPuzzleLanguage(), PuzzleLanguage::French);
    EXPECT_EQ(store().GetPuzzles(0, 1), (std::vector<std::string>{"CHIEN"}));
    // The English time of 20 at the same indexes must not show through.
    EXPECT_EQ(store().GetBestTime(0, 0), 0);
    store().saveBestTime(0, 1, 7);

    // Korean has no progress of its own: it finds the 20 saved under English, so both share one
    // file.
    store().Init(PuzzleLanguage::Korean);
    EXPECT_EQ(store().GetBestTime(0, 0), 20);
    store().Init(PuzzleLanguage::French);
    EXPECT_EQ(store().GetBestTime(0, 1), 7);
    EXPECT_TRUE(fs::exists(progressFile("puzzle_en.pack")));
    EXPECT_TRUE(fs::exists(progressFile("puzzle_fr.pack")));
    // German was never loaded or saved, so nothing may have created its file.
    EXPECT_FALSE(store().playerDataFileExist("puzzle_de.pack"));
}

TEST_F(ReadPuzzleSeaTest, LevelCountsThePuzzlesOfEarlierPacks) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "One,o" + std::to_string(i) + ",,W\n";
    for (int i = 0; i < 25; ++i) text += "Two,t" + std::to_string(i) + ",,W\n";
    for (int i = 0; i < 5; ++i) text += "Three,h" + std::to_string(i) + ",,W\n";
    // Replacing the file after the harness has started is early enough, because the pack file is
    // read in Init and no progress file exists yet that would take its place.
    std::ofstream(root / "package" / "puzzles" / "puzzle_en.pack") << text;
    store().Init(PuzzleLanguage::English);
    SerchData::GroupIndex = 2;
    SerchData::ChildIndex = 3;
    // 20 puzzles in the first pack and 25 in the second, plus the child index 3, give 48. The
    // index is added as it is, counted from zero.
    EXPECT_EQ(store().GetLevel(), 48);
    SerchData::GroupIndex = 0;
    EXPECT_EQ(store().GetLevel(), 3);
}

TEST_F(ReadPuzzleSeaTest, IndexesOutsideTheListsThrow) {
    store().Init(PuzzleLanguage::English);
    // There are three packs, and three puzzles in the first, so 3 is one past the end in both
    // calls. Negative indexes must throw as well, on reading and on saving.
    EXPECT_THROW(store().GetPuzzles(3, 0), std::out_of_range);
    EXPECT_THROW(store().GetPuzzles(0, 3), std::out_of_range);
    EXPECT_THROW(store().GetBestTime(-1, 0), std::out_of_range);
    EXPECT_THROW(store().saveBestTime(0, -1, 5), std::out_of_range);
}

TEST_F(ReadPuzzleSeaTest, UpdatePuzzleTimeSetsEveryPuzzleOfThatNameWithoutSaving) {
    store().Init(PuzzleLanguage::English);
    store().updatePuzzleTime("A", "a2", "15");
    // Times arrive as text. A word or an empty string leaves the puzzle at 0 and does not throw.
    store().updatePuzzleTime("A", "a3", "soon");
    store().updatePuzzleTime("B", "b1", "");
    EXPECT_EQ(store().GetBestTime(0, 1), 15);
    EXPECT_EQ(store().GetBestTime(0, 2), 0);
    EXPECT_TRUE(h.log().contains("update pack:A, puzzle:a2, time:15"));
    // The change lives in memory only until something saves the store.
    EXPECT_FALSE(fs::exists(progressFile("puzzle_en.pack")));
}

// --- damaged progress files

TEST_F(ReadPuzzleSeaTest, DamagedProgressIsKeptAsideAndItsLanguageStartsAfresh) {
    // Serves only as the source of the cut text below: half of a valid file, as an interrupted
    // write could leave it.
    const std::string good =
        R"(<?xml version="1.0" encoding="utf-8"?>
<Glimmerash><PuzzlePacks><PuzzlePack CanPlay="true" Name="A"><Puzzles>
<Puzzle><Name>a1</Name><Time>5</Time><Words><Word>CAT</Word></Words></Puzzle>
</Puzzles></PuzzlePack></PuzzlePacks></Glimmerash>)";
    // Broken text, a wrong root, bad values and missing content all count as damage. The last two
    // entries are well-formed XML but hold no puzzle at all, and accepting them would leave the
    // player with nothing to play.
    const std::map<std::string, std::string> damaged{
        {"cut short", good.substr(0, good.size() / 2)},
        {"not XML", "\x01\x02 garbage"},
        {"empty", ""},
        {"wrong root", "<PuzzlePacks><PuzzlePack Name=\"A\"/></PuzzlePacks>"},
        {"time not a number",
         "<Glimmerash><PuzzlePacks><PuzzlePack Name=\"A\"><Puzzles><Puzzle><Name>a1</Name>"
         "<Time>5s</Time></Puzzle></Puzzles></PuzzlePack></PuzzlePacks></Glimmerash>"},
        {"flag not a boolean",
         "<Glimmerash><PuzzlePacks><PuzzlePack CanPlay=\"yes\" Name=\"A\"><Puzzles><Puzzle>"
         "<Name>a1</Name></Puzzle></Puzzles></PuzzlePack></PuzzlePacks></Glimmerash>"},
        {"no packs", "<Glimmerash><PuzzlePacks/></Glimmerash>"},
        {"only an empty pack",
         "<Glimmerash><PuzzlePacks><PuzzlePack Name=\"A\"><Puzzles/></PuzzlePack>"
         "</PuzzlePacks></Glimmerash>"},
    };
    // French progress lives in its own file and must come through every English damage.
    store().Init(PuzzleLanguage::French);
    store().saveBestTime(0, 0, 9);

    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // Copies of the previous round are removed first. Otherwise the next one would be kept
        // under a numbered name, and the check below would read the older text.
        for (const fs::directory_entry& entry : fs::directory_iterator(h.dataDir()))
            if (entry.path().filename().string().find(".damaged") != std::string::npos)
                fs::remove(entry.path());
        ASSERT_TRUE(engine::writeFileAtomic(progressFile("puzzle_en.pack"), text));
        // Cleared so that a warning from the previous round cannot satisfy this one.
        h.log().clear();

        store().Init(PuzzleLanguage::English);
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "is damaged"));
        EXPECT_EQ(playable(), "+100|00|0") << "the pack file's defaults";
        // The damaged file is moved away rather than copied, and no new one is written until the
        // next save.
        EXPECT_FALSE(fs::exists(progressFile("puzzle_en.pack")));
        fs::path kept = progressFile("puzzle_en.pack");
        // Appends to the file name itself; the path operator "/" would add a folder level instead.
        kept += ".damaged";
        // The kept copy holds the exact bytes of the damaged file, so nothing of it is lost.
        EXPECT_EQ(engine::readFile(kept), text);

        store().Init(PuzzleLanguage::French);
        EXPECT_EQ(store().GetBestTime(0, 0), 9);
    }
}

// An empty pack beside others is no damage: the best times of that language stay.
TEST_F(ReadPuzzleSeaTest, AnEmptyPackBesideOthersKeepsTheFile) {
    const fs::path file = progressFile("puzzle_en.pack");
    ASSERT_TRUE(engine::writeFileAtomic(
        file, R"(<Glimmerash><PuzzlePacks><PuzzlePack CanPlay="true" Name="A"><Puzzles>
<Puzzle><Name>a1</Name><Time>5</Time><Words><Word>CAT</Word></Words></Puzzle>
</Puzzles></PuzzlePack><PuzzlePack Name="B"><Puzzles/></PuzzlePack></PuzzlePacks></Glimmerash>)"));
    // Pack B has no puzzles, but A has one, so the file is accepted as it is.
    store().Init(PuzzleLanguage::English);
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Warning, "is damaged"));
    EXPECT_EQ(store().GetBestTime(0, 0), 5);
    fs::path kept = file;
    kept += ".damaged";
    EXPECT_FALSE(fs::exists(kept));
}

// Kept copies never overwrite each other: the first gets the ending .damaged, the next .damaged.1.
TEST_F(ReadPuzzleSeaTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
    const fs::path file = progressFile("puzzle_en.pack");
    ASSERT_TRUE(engine::writeFileAtomic(file, "first <"));
    store().Init(PuzzleLanguage::English);
    ASSERT_TRUE(engine::writeFileAtomic(file, "second <"));
    store().Init(PuzzleLanguage::English);
    fs::path first = file, second = file;
    first += ".damaged";
    second += ".damaged.1";
    EXPECT_EQ(engine::readFile(first), "first <");
    EXPECT_EQ(engine::readFile(second), "second <");

    // The game goes on, and its next save makes a sound file again.
    store().saveBestTime(0, 0, 3);
    // The restart forces a read from disk, which proves that the save after the damage produced a
    // readable file.
    h.restart();
    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(store().GetBestTime(0, 0), 3);
}

// --- the earlier edition's best times

class ScriptedEdition final : public search::EarlierEdition {
public:
    // Three states per file name: no entry means the file does not exist, an entry without a value
    // is a file that yields no times, and otherwise there is one list of times per pack, as text
    // and in puzzle order.
    std::map<std::string, std::optional<std::vector<std::vector<std::string>>>> files;
    // Counts the existence checks only, which is enough to show whether an import ran.
    int calls = 0;

    bool isFileExist(const std::string&, const std::string& fileName) override {
        ++calls;
        return files.contains(fileName);
    }
    std::optional<std::vector<std::vector<std::string>>> readBestTimes(
        const std::string&, const std::string& fileName) override {
        // Throws for a name without an entry, so a test fails if the import reads a file whose
        // existence check said no.
        return files.at(fileName);
    }
};

TEST_F(ReadPuzzleSeaTest, ImportTakesPositiveTimesOnceAndTheKoreanFileFillsGerman) {
    auto edition = std::make_shared<ScriptedEdition>();
    // More times than puzzles and packs are cut to the packs; empty, bad and negative ones skipped.
    edition->files["puzzle_lang_en"] =
        std::vector<std::vector<std::string>>{{"12", "", "x"}, {"-3", "40", "99"}, {}, {"1"}};
    edition->files["puzzle_lang_fr"] = std::nullopt;  // a file that gave no game
    edition->files["puzzle_lang_kr"] = std::vector<std::vector<std::string>>{{"0", "8"}};
    search::setEarlierEdition(edition);

    // For English this keeps 12 for a1 and 40 for b2. The 99 has no third puzzle in B, the fourth
    // list has no pack, and "", "x" and "-3" are passed over without shifting the times after
    // them.
    store().transferGameData();
    EXPECT_TRUE(KeepsakePlus::GetBool("transferGameData"));
    // A file that gave no game must not create French progress.
    EXPECT_FALSE(store().playerDataFileExist("puzzle_fr.pack"));

    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(store().GetBestTime(0, 0), 12);
    EXPECT_EQ(store().GetBestTime(0, 1), 0);
    EXPECT_EQ(store().GetBestTime(0, 2), 0);
    EXPECT_EQ(store().GetBestTime(1, 0), 0);
    EXPECT_EQ(store().GetBestTime(1, 1), 40);
    // A solved puzzle is playable, but its pack stays locked until the walk or a win reaches it.
    EXPECT_EQ(playable(), "+110|01|0");
    store().Init(PuzzleLanguage::German);
    // From the Korean list "0" is skipped and "8" goes to the second puzzle. That one is playable
    // because it is solved, the first because it opens the pack, and the third stays closed.
    EXPECT_EQ(store().GetBestTime(0, 1), 8);
    EXPECT_EQ(playable(), "+110");

    // The count is compared before and after rather than with a fixed number, so the test does not
    // depend on how many files one import looks for.
    const int calls = edition->calls;
    store().transferGameData();
    EXPECT_EQ(edition->calls, calls) << "the import runs once";
}

TEST_F(ReadPuzzleSeaTest, ImportWithoutAnEarlierEditionStillRunsOnlyOnce) {
    store().transferGameData();
    // The flag is set even when there was nothing to import.
    EXPECT_TRUE(KeepsakePlus::GetBool("transferGameData"));
    auto edition = std::make_shared<ScriptedEdition>();
    edition->files["puzzle_lang_en"] = std::vector<std::vector<std::string>>{{"12"}};
    search::setEarlierEdition(edition);
    // The edition registered in between offers a time for English, but the flag stops the import
    // before it asks for a single file.
    store().transferGameData();
    EXPECT_EQ(edition->calls, 0);
    EXPECT_FALSE(store().playerDataFileExist("puzzle_en.pack"));
}

}  // namespace

namespace {

// The generated packs of the app package, in every language.
TEST(ReadPuzzleSeaResourcesTest, EveryLanguageLoadsItsOwnPacksCleanly) {
    enginetest::HarnessOptions options;
    // Uses the real resources of the app instead of the small packs of the fixture above.
    options.resourceRoot = enginetest::appResourceDir();
    enginetest::Harness h(options);
    ReadPuzzle_Sea& store = *ReadPuzzle_Sea::Instance();
    // Collects the name of the first pack in each language. Five different names at the end show
    // that no language fell back to the file of another.
    std::set<std::string> firstPacks;
    for (PuzzleLanguage language :
         {PuzzleLanguage::English, PuzzleLanguage::French, PuzzleLanguage::German,
          PuzzleLanguage::Spain, PuzzleLanguage::Portuguesa}) {
        SCOPED_TRACE(ReadPuzzle_Sea::getPuzzleFileName(language));
        store.Init(language);
        ASSERT_FALSE(store.PuzzlePackList().empty());
        firstPacks.insert(store.PuzzlePackList().front().Name);
        // A puzzle without words would leave nothing to find in its grid.
        for (const PuzzlePack& pack : store.PuzzlePackList())
            for (const Puzzle& puzzle : pack.Puzzles()) ASSERT_FALSE(puzzle.Words().empty());
    }
    EXPECT_EQ(firstPacks.size(), 5u);
    // Pack file problems are skipped with a log entry and not a failure, so the log has to be
    // searched for them, across all five languages at once.
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Warning, "Search pack file"));
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, "Search pack file"));
}

}  // namespace
