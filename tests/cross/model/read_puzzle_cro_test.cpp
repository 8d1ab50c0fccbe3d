// The Cross level store: every language of the generated resources, and small archives that show
// the line rules, the pack mapping, copies and damaged data.

#include "cross/model/read_puzzle_cro.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/io/zip.h"
#include "frame_state_reset.h"

namespace {

// The fixture roots carry their own settings, so their archives need not share the app's password.
constexpr const char* kPassword = "fixture-archive-pass";

// Call this while a Harness is alive and before the reader is first fetched, so the reader loads
// the language set here. A failed ASSERT returns only from this helper, and the calling test
// carries on.
void useLanguage(vx_LanguageType language) {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    ASSERT_NE(data, nullptr);
    data->SetFirstIn("2026-01-01");
    data->languageType(language);
}

TEST(ReadPuzzleCroTest, EveryLanguageLoadsItsPlayableLevels) {
    FrameStateGuard guard;
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    enginetest::Harness h{options};
    useLanguage(vx_LanguageType::US);
    ReadPuzzle_Cro* reader = ReadPuzzle_Cro::Instance();
    ASSERT_NE(reader, nullptr);
    // Runs over 17 languages by casting 0 to 16 to the enum.
    for (int l = 0; l <= 16; ++l) {
        const auto language = static_cast<vx_LanguageType>(l);
        SCOPED_TRACE(LanguageTypeExtensions::GetName(language));
        // The log is emptied for each language, so the check for errors at the end of the pass
        // covers this language alone.
        h.log().clear();
        // The language has to be set before LanguageChanged runs, because the reader reloads for
        // whichever language is current at that moment.
        useLanguage(language);
        reader->LanguageChanged();
        const int max = ReadPuzzle_Cro::maxLevelOf(language);
        EXPECT_EQ(ReadPuzzle_Cro::maxLevel(), max);
        EXPECT_EQ(static_cast<int>(reader->levelData().LevelItems.size()), max);
        // A number past the end gives the last level rather than null, so order equals max here. A
        // number with no record inside the range gives null, as ReadLevel(3) does in the small
        // archive further down.
        std::unique_ptr<LevelItem> last = reader->ReadLevel(max + 54);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->order, max);
        EXPECT_EQ(last->Language, language);
        // The word lists reach the levels: some levels have bonus words and a star word.
        int withBonus = 0, withStar = 0;
        // ReadLevel also sets the static moreW, which holds the bonus words of the latest level
        // read. It is therefore looked at before the next call replaces it.
        for (int level = 1; level <= max; ++level) {
            ASSERT_NE(reader->ReadLevel(level), nullptr) << level;
            withBonus += ReadPuzzle_Cro::moreW.has_value() ? 1 : 0;
            withStar += reader->GetSpecialWord(level).has_value() ? 1 : 0;
        }
        EXPECT_GT(withBonus, 0);
        EXPECT_GT(withStar, 0);
        // Asking for the packs played at the last level gives the full number of packs. Pack
        // indexes start at 0, so the last level lies in packs - 1, and the level after it gives
        // packs, one past the end.
        const int packs = static_cast<int>(reader->GetPlayedPackLevels(max).size());
        ASSERT_GT(packs, 0);
        EXPECT_EQ(reader->GetPackByLevel(max), packs - 1);
        EXPECT_EQ(reader->GetPackByLevel(max + 1), packs);
        int start = 0;
        // The call returns the number of levels in the pack and writes the pack's first level into
        // start. A pack that starts at 51 with 25 levels ends at 51 + 25 - 1 = 75.
        const int count = reader->GetPackLevelCount(packs - 1, start);
        EXPECT_EQ(start + count - 1, max);
        EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, ""));
    }
}

// A resource root of its own with the archive password and the "us" files that a test writes.
struct LevelResources {
    std::filesystem::path root = enginetest::makeTempDir("cross-levels");
    // Stays null until start() runs, so that a test can write its files before the harness exists.
    std::unique_ptr<enginetest::Harness> h;

    // The settings must hold the same password that zipped() encrypts with, or the reader could
    // not open the archives.
    LevelResources() {
        std::filesystem::create_directories(root / "quillMoor" / "levels");
        write("settings.json", std::string(R"({"archivePassword": ")") + kPassword + "\"}");
    }
    // The harness goes first, while its resource root is still on disk, and only then is the
    // folder deleted.
    ~LevelResources() {
        h.reset();
        std::filesystem::remove_all(root);
    }
    // The name is a path relative to root, with its extension. As this is a void helper, a failed
    // write marks the test as failed but does not stop it.
    void write(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(engine::writeFileAtomic(root / name, bytes));
    }
    // Takes a bare name and adds the folder and ".bytes" itself, so "us_levels" ends up as
    // quillMoor/levels/us_levels.bytes. The text becomes the single entry of an encrypted archive.
    void zipped(const std::string& name, const std::string& text) {
        std::vector<engine::ZipFileToWrite> files{{"entry.txt", text}};
        auto zip = engine::writeZip(files, kPassword, engine::ZipEncryption::Aes256);
        ASSERT_TRUE(zip);
        ASSERT_TRUE(engine::writeFileAtomic(root / "quillMoor" / "levels" / (name + ".bytes"),
                                            std::span<const std::uint8_t>(*zip)));
    }
    // Files must be written before this call: it makes the harness on root, sets the language and
    // then fetches the reader, which loads with that language. The pointer may be null, so callers
    // check it.
    ReadPuzzle_Cro* start() {
        enginetest::HarnessOptions options;
        options.resourceRoot = root;
        h = std::make_unique<enginetest::Harness>(options);
        useLanguage(vx_LanguageType::US);
        return ReadPuzzle_Cro::Instance();
    }
};

// Level 2 stands before level 1 and occurs twice, so a lookup has to go by order and not by
// position. The "extra" key and the word that has nothing but its "puzzle" must not stop the load.
constexpr const char* kLevels = R"({"LevelItems": [
  {"order": 2, "words": "ABC", "rowLength": 3, "columnLength": 3, "extra": true,
   "PuzzleItems": [{"puzzle": "CAB", "row": 0, "column": 0, "direction": 0},
                   {"puzzle": "CAT", "row": 0, "column": 0, "direction": 1}]},
  {"order": 1, "words": "XYZ", "PuzzleItems": [{"puzzle": "ZYX"}]},
  {"order": 2, "words": "LATER", "PuzzleItems": []}]})";

// Packs follow one another across chapters, so the counts 20, 30 and 25 cover levels 1-20, 21-50
// and 51-75.
constexpr const char* kChapters = R"([
  {"ChapterName": "One", "Packages": [{"Name": "1-1", "Count": 20}, {"Name": "1-2", "Count": 30}]},
  {"ChapterName": "Two", "Packages": [{"Name": "2-1", "Count": 25}]}])";

TEST(ReadPuzzleCroTest, LevelsWordListsAndPacks) {
    FrameStateGuard guard;
    LevelResources r;
    r.zipped("us_levels", kLevels);
    // Lines are keyed by a level's words, not by its number. "ABC-" and "ABC" carry no value and
    // are skipped, and the third line loses "-X" at its second dash. Level 2, whose words are ABC,
    // thus gets "CAB;BAC".
    r.zipped("us_bonus_words", "ABC-\r\nABC\nABC-CAB;BAC-X\r\n\r\nXYZ-ZY\nXYZ-YZ");
    r.zipped("us_special_words", "ABC-cAB\n");
    r.write("quillMoor/levels/us_chapters.json", kChapters);
    ReadPuzzle_Cro* reader = r.start();
    ASSERT_NE(reader, nullptr);

    std::unique_ptr<LevelItem> level = reader->ReadLevel(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->words, "ABC");  // the first level of a number wins
    ASSERT_EQ(level->PuzzleItems.size(), 2u);
    EXPECT_EQ(level->PuzzleItems[1].puzzle, "CAT");
    EXPECT_EQ(level->PuzzleItems[1].direction, 1);
    EXPECT_EQ(ReadPuzzle_Cro::moreW, "CAB;BAC");
    EXPECT_EQ(reader->GetSpecialWord(2), "cAB");
    // Called only for its effect on moreW; the returned level is dropped.
    reader->ReadLevel(1);
    EXPECT_EQ(ReadPuzzle_Cro::moreW, "YZ");  // a later line replaces an earlier one
    EXPECT_EQ(reader->GetSpecialWord(1), std::nullopt);
    EXPECT_EQ(reader->ReadLevel(3), nullptr);

    ASSERT_EQ(reader->GetPackItems().size(), 2u);
    EXPECT_EQ(reader->GetPackItems()[1].name, "Two");
    // The chapter holds the very records of the flat list.
    EXPECT_EQ(reader->GetPackItems()[1].PackLevels[0], reader->GetPackLevel(2));
    // The pack index equals the number of packs that end before the level: 21 lies after pack 0,
    // which ends at 20, so it gives 1. The played count is one more than that, but stops at 3 for
    // level 76, which lies past the last pack.
    struct Case {
        int level, pack, played;
    } cases[] = {{1, 0, 1}, {20, 0, 1}, {21, 1, 2}, {30, 1, 2}, {51, 2, 3}, {75, 2, 3}, {76, 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(reader->GetPackByLevel(c.level), c.pack) << c.level;
        EXPECT_EQ(static_cast<int>(reader->GetPlayedPackLevels(c.level).size()), c.played)
            << c.level;
    }
    // An index past the end gives the last pack. Its first level is 1 + 20 + 30 = 51.
    std::shared_ptr<PackLevel> last = reader->GetPackLevel(10);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->index, 2);
    EXPECT_EQ(last->startOrder, 51);
    int start = 0;
    EXPECT_EQ(reader->GetPackLevelCount(1, start), 30);
    EXPECT_EQ(start, 21);
    EXPECT_EQ(reader->GetPackLevelCount(4, start), 30);  // above the count: pack 1
    EXPECT_EQ(reader->GetPackLevelCount(3, start), 0);   // the count itself: no pack
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Error, "GetPackLevelCount"));
}

// A line is split at its first dash, and the value ends at a second one. CR, LF and CRLF all end a
// line. An empty value drops the line, while an empty key is kept, and the last line of a key
// wins, so A ends as 4.
TEST(ReadPuzzleCroTest, KeyedLineRules) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"ABC-", {}},
        {"ABC", {}},
        {"ABC-CAB;BAC-X", {{"ABC", "CAB;BAC"}}},
        {"A-1\rB-2\nC-3\r\n\nA-4", {{"A", "4"}, {"B", "2"}, {"C", "3"}}},
        {" A - x ", {{" A ", " x "}}},  // nothing is trimmed
        {"-V", {{"", "V"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPuzzle_Cro::ParseKeyedLines(c.text), c.expected) << c.text;
}

TEST(ReadPuzzleCroTest, CopiesAreIndependent) {
    FrameStateGuard guard;
    LevelResources r;
    r.zipped("us_levels", kLevels);
    r.write("quillMoor/levels/us_chapters.json", kChapters);
    ReadPuzzle_Cro* reader = r.start();
    ASSERT_NE(reader, nullptr);
    std::unique_ptr<LevelItem> a = reader->ReadLevel(2);
    ASSERT_NE(a, nullptr);
    // Changes every kind of state a running game would touch: found words, hints, a word's text,
    // bonus words, the star word and the board. None of it may show in the next read of the same
    // level.
    a->SetPuzzleFound(a->PuzzleItems[0]);
    a->PuzzleItems[1].SetLetterHinted(0);
    a->PuzzleItems[1].puzzle = "DOG";
    a->finishedBonusWords.push_back("BAC");
    a->SpecialWord = "CAB";
    a->GenCharBoard(0, 0);

    std::unique_ptr<LevelItem> b = reader->ReadLevel(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FoundCount(), 0);
    EXPECT_FALSE(b->PuzzleItems[0].IsFinished);
    EXPECT_EQ(b->PuzzleItems[1].HintCount(), 0);
    EXPECT_EQ(b->PuzzleItems[1].puzzle, "CAT");
    EXPECT_EQ(b->PuzzleItems[1].GetText(), "???");
    EXPECT_TRUE(b->finishedBonusWords.empty());
    EXPECT_FALSE(b->SpecialWord.has_value());
    EXPECT_FALSE(b->BonusWordList.has_value());
    EXPECT_TRUE(b->charBoard.empty());
    // The stored list keeps the order of the file, so index 0 is the first record of level 2, the
    // one both copies came from.
    EXPECT_EQ(reader->levelData().LevelItems[0].PuzzleItems[1].puzzle, "CAT");
}

TEST(ReadPuzzleCroTest, MissingAndDamagedResources) {
    FrameStateGuard guard;
    {
        LevelResources r;  // nothing but the settings
        ReadPuzzle_Cro* reader = r.start();
        ASSERT_NE(reader, nullptr);
        EXPECT_TRUE(reader->levelData().LevelItems.empty());
        EXPECT_EQ(reader->ReadLevel(1), nullptr);
        // A missing archive reads as empty text, so callers need no separate failure path.
        EXPECT_EQ(ReadPuzzle_Cro::readZipTxt("quillMoor/levels/us_levels"), "");
        EXPECT_TRUE(reader->GetPackItems().empty());
        // With no packs there is no last one to fall back on, so the result is null.
        EXPECT_EQ(reader->GetPackLevel(0), nullptr);
        EXPECT_EQ(reader->GetPackByLevel(1), 0);
        EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Error, "no chapter list"));
    }
    // The block above has already destroyed its harness. The state is reset so that the first
    // damaged case gets a reader that loads its own files.
    resetFrameState();
    // Each case damages both files in the same way: JSON that breaks off, text where a number
    // belongs, and a wrong kind of value in place of a list. All must end in empty data and a
    // logged error.
    struct Case {
        const char* levels;
        const char* chapters;
    } cases[] = {
        {"{\"LevelItems\": [{\"order\": ", "[{\"ChapterName\": "},
        {R"({"LevelItems": [{"order": "one"}]})", R"([{"Packages": [{"Count": "x"}]}])"},
        {R"({"LevelItems": 7})", R"({"ChapterName": "not an array"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        LevelResources r;
        r.zipped("us_levels", c.levels);
        r.write("quillMoor/levels/us_chapters.json", c.chapters);
        ReadPuzzle_Cro* reader = r.start();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->ReadLevel(1), nullptr);
        EXPECT_TRUE(reader->GetPackItems().empty());
        EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Error, "cannot be read"));
        // The harness has to go before the reset, while r is still in scope. The destructor of r
        // resets the pointer again, which does nothing on null.
        r.h.reset();
        resetFrameState();
    }
}

}  // namespace
