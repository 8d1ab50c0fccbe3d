// The Connect level store: the app's generated data of every language, the chapter ranges, and
// the line rules and failures on small resource roots of its own.

#include "connect/read_puzzle_con.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "connect/l10n.h"
#include "engine/assets/files.h"
#include "engine/core/component.h"
#include "engine/device/device_services.h"
#include "engine/io/zip.h"
#include "frame/language/sp_language_service.h"
#include "frame/state/device_link.h"

namespace {

// The fixture roots carry their own settings, so their archives need not share the app's password.
constexpr const char* kPassword = "fixture-archive-pass";

// Every test starts and ends with the statics of a fresh process.
using StateGuard = enginetest::FreshStatics;

// Points a harness at the app's own resource folder, so the tests that use it check the generated
// data; the others build a small root of their own with SmallResources.
enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

// The cast turns a negative language into a huge index, so pass only a row from 0 up to
// kLanguageCount. The same holds for levelsOf.
int chaptersOf(int language) {
    return ShareClass::PacknumArr[static_cast<std::size_t>(language)];
}
int levelsOf(int language) {
    return ShareClass::language_MaxGuanArr[static_cast<std::size_t>(language)];
}

TEST(ReadPuzzleConGenerated, EveryLanguageLoadsItsLevelsAndChapters) {
    StateGuard guard;
    enginetest::Harness h{appResources()};
    for (int n = 0; n < ShareClass::kLanguageCount; ++n) {
        SCOPED_TRACE(n);
        // Cleared in each round so that the two checks for missing log entries judge this
        // language's load alone.
        h.log().clear();
        // The language is both set and passed on: packValue and packIndexOf take no language
        // argument and follow ShareClass::languenow, so the two must agree.
        ShareClass::languageNow(n);
        ReadPuzzle_Con::initLanguage(n);
        EXPECT_EQ(static_cast<int>(ReadPuzzle_Con::levelword.size()), levelsOf(n));
        ASSERT_EQ(static_cast<int>(ShareClass::Maxletter.size()), chaptersOf(n));
        for (int letters : ShareClass::Maxletter) EXPECT_GE(letters, 3);
        // The chapter file may name more chapters than the language has, but never fewer.
        // Maxletter, in contrast, must have exactly one entry for each chapter.
        EXPECT_GE(static_cast<int>(ReadPuzzle_Con::Chapter.size()), chaptersOf(n));
        EXPECT_FALSE(ReadPuzzle_Con::Title().empty());
        EXPECT_FALSE(ReadPuzzle_Con::Dic.empty());
        EXPECT_FALSE(ReadPuzzle_Con::sDic.empty());
        EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, ""));
        EXPECT_FALSE(h.log().contains(engine::LogLevel::Warning, "ReadPuzzle_Con"));
        // Every level line holds letters and at least one answer.
        for (const std::string& line : ReadPuzzle_Con::levelword) {
            std::vector<std::string> fields = ReadPuzzle_Con::splitFields(line);
            // This has to be an ASSERT, since the next two lines index both fields.
            ASSERT_EQ(fields.size(), 2u) << line;
            ASSERT_FALSE(fields[0].empty()) << line;
            ASSERT_FALSE(fields[1].empty()) << line;
        }
        // A level past the end is clamped to the last line instead of failing.
        ReadPuzzle_Con::readGuan(levelsOf(n) + 10);
        EXPECT_EQ(ReadPuzzle_Con::puzzleW, ReadPuzzle_Con::levelword.back());
    }
}

// Init is given no language here. From fresh statics it must settle on English by itself, and the
// line count in the log shows which data it loaded.
TEST(ReadPuzzleConGenerated, EnglishLogsItsLineCount) {
    StateGuard guard;
    enginetest::Harness h{appResources()};
    ReadPuzzle_Con::Init();
    EXPECT_TRUE(ReadPuzzle_Con::isInited);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "levelword.Length:2915"));
}

TEST(ReadPuzzleConTest, ChapterRangesAndTheirInverse) {
    StateGuard guard;
    // The cases sit on both sides of the points where the chapter size changes. In language 0,
    // chapters 4 to 49 hold 20 levels each, so chapter 49 starts at 35 + 45 x 20 = 935; from
    // chapter 50 on they hold 40, so chapter 98 starts at 955 + 48 x 40 = 2875 and ends at 2915
    // levels.
    struct Case {
        int language, chapter, first, count;
    } cases[] = {{0, 0, 0, 5},     {0, 1, 5, 5},     {0, 2, 10, 10},   {0, 3, 20, 15},
                 {0, 4, 35, 20},   {0, 49, 935, 20}, {0, 50, 955, 40}, {0, 98, 2875, 40},
                 {1, 0, 0, 5},     {1, 1, 5, 10},    {1, 16, 155, 10}, {1, 17, 165, 20},
                 {1, 26, 345, 20}, {1, 27, 365, 30}};
    for (const Case& c : cases) {
        // Setting the field is enough, because the ranges do not depend on loaded level lines:
        // this test has no harness and reads no file.
        ShareClass::languenow = c.language;
        EXPECT_EQ(ReadPuzzle_Con::packValue(c.chapter), (std::array<int, 2>{c.first, c.count}))
            << c.language << " " << c.chapter;
    }
    // The ranges of every language are contiguous, cover exactly its levels, and the inverse
    // finds the chapter of each level.
    for (int n = 0; n < ShareClass::kLanguageCount; ++n) {
        ShareClass::languenow = n;
        // The level at which the next chapter has to start. A gap or an overlap between chapters
        // shows as first differing from it, and after the last chapter it must equal the
        // language's level count.
        int next = 0;
        for (int k = 0; k < chaptersOf(n); ++k) {
            auto [first, count] = ReadPuzzle_Con::packValue(k);
            ASSERT_EQ(first, next) << n << " " << k;
            for (int g = first; g < first + count; ++g)
                ASSERT_EQ(ReadPuzzle_Con::packIndexOf(g), k) << n << " " << g;
            next = first + count;
        }
        EXPECT_EQ(next, levelsOf(n)) << n;
    }
}

TEST(ReadPuzzleConTest, SplittingRules) {
    using V = std::vector<std::string>;
    // A carriage return and a line feed each end a line and empty lines are dropped, so a pair of
    // them never leaves an empty entry between two lines.
    struct Case {
        const char* text;
        V lines;
    } lines[] = {{"a\r\nb\n\nc\r", V{"a", "b", "c"}},
                 {"\r\n\r\n", V{}},
                 {"", V{}},
                 {"one", V{"one"}},
                 {"\nx\r\ry", V{"x", "y"}}};
    for (const Case& c : lines) EXPECT_EQ(ReadPuzzle_Con::splitLines(c.text), c.lines) << c.text;
    // Unlike splitLines, splitFields keeps empty fields: three dashes give four fields. The zipped
    // level lines rely on this, since a field's position tells a special word from bonus words.
    EXPECT_EQ(ReadPuzzle_Con::splitFields("AB-W1--"), (V{"AB", "W1", "", ""}));
    EXPECT_EQ(ReadPuzzle_Con::splitFields("-"), (V{"", ""}));
    // Without a dash the whole text is one field, which is how a broken line can be told from one
    // with an empty part.
    EXPECT_EQ(ReadPuzzle_Con::splitFields("AB"), (V{"AB"}));
}

// A resource root of its own: the English plain files and the Russian archive, 31 chapters and
// 485 levels, whose first lines carry the cases and the rest fill the chapters.
struct SmallResources {
    std::filesystem::path root = enginetest::makeTempDir("connect-resources");
    // What a test adds to the harness, such as the phone services.
    enginetest::HarnessOptions extra_;
    // Held by pointer so that it can be made after the files are written and destroyed before they
    // are removed.
    std::unique_ptr<enginetest::Harness> h;

    // Writes settings and English files first and makes the harness last, so it starts on a
    // complete root. The Russian archive is left to russian(), which a test calls with its own
    // lines before loading that language.
    explicit SmallResources(enginetest::HarnessOptions extra = {}) : extra_(std::move(extra)) {
        write("settings.json", std::string(R"({"archivePassword": ")") + kPassword + "\"}");
        std::string english = "ABC-CAB\nDEF-FED\r\nABCDEFG-BEAD\n";
        // The three lines above are levels 0 to 2, so filling from 3 gives exactly 2915, the count
        // the chapter ranges of English need.
        for (int g = 3; g < 2915; ++g) english += "XYZ-ZYX\n";
        write("Tanglewick/level words.txt", english);
        // ABC comes twice to show which bonus entry is kept, and the last line has no dash so that
        // the loader has something to warn about.
        write("Tanglewick/extra words.txt", "ABC-BA;CA\nABC-AB\nbroken line\n");
        write("Tanglewick/special words.txt", "ABC-BAC\n");
        write("SPACE/Language/English/English_chapter.txt", "Group 1,Group 2\nC1,C2\nC3\n");
        write("SPACE/Language/Russian/ru_chapters.txt", "Группа\nГлава 1,Глава 2\n");
        h = std::make_unique<enginetest::Harness>(options());
    }
    // Members are destroyed only after this body has run, so without the reset the folder would be
    // removed under a live harness.
    ~SmallResources() {
        h.reset();
        std::filesystem::remove_all(root);
    }
    // The root is set after the copy, so a resourceRoot given in the extra options is overridden.
    enginetest::HarnessOptions options() const {
        enginetest::HarnessOptions o = extra_;
        o.resourceRoot = root;
        return o;
    }
    // An ASSERT can only be used in a function returning void, and it leaves just that function:
    // after a failed write the test is marked as failed, but the caller goes on. An existing file
    // is replaced, which lets a test spoil one that was written before.
    void write(const std::string& name, std::string_view text) {
        std::filesystem::create_directories((root / name).parent_path());
        ASSERT_TRUE(engine::writeFileAtomic(root / name, text));
    }
    // Packs the Russian level file, encrypted with the password from settings.json. fillFrom
    // should be the number of lines in firstLines: six lines and a fill from 6 add 479 more and
    // make 485. Another value gives a file of the wrong length. The fill lines have four letters
    // and all four fields.
    void russian(const std::string& firstLines, int fillFrom) {
        std::string text = firstLines;
        for (int g = fillFrom; g < 485; ++g) text += "ЖЖЖЖ-ЖЖ--\n";
        std::string error;
        std::vector<engine::ZipFileToWrite> files{{"ru_wordlevels.txt", text}};
        auto zip = engine::writeZip(files, kPassword, engine::ZipEncryption::Aes256, &error);
        ASSERT_TRUE(zip) << error;
        std::filesystem::create_directories(root / "SPACE/Language/Russian");
        ASSERT_TRUE(engine::writeFileAtomic(root / "SPACE/Language/Russian/ru_wordlevels.bytes",
                                            std::span<const std::uint8_t>(*zip)));
    }
};

// The row of Russian in the language tables, the same one a phone set to Russian selects in the
// first-run test.
constexpr int kRussian = 15;

TEST(ReadPuzzleConTest, ZippedLinesKeepTheFirstSpecialWordAndBonusList) {
    StateGuard guard;
    SmallResources r;
    r.russian(
        "АБ-СЛОВО--\n"            // no special word, no bonus words
        "ВГ-Д-ОСОБ1-Б1;Б2\n"      // the first special word of ВГ
        "ВГ-Д-ОСОБ2-Б3\n"         // neither its special word nor its bonus words count
        "ЕЁ-Д-ОСОБ-\n"            // a special word without bonus words
        "ЕЁ-Д--Б9\n"              // bonus words may still come later
        "ЗИЙКЛМНОП-ЗИЙ-ОСОБ-\n",  // the longest letters of chapter 1
        6);
    ShareClass::languageNow(kRussian);
    ReadPuzzle_Con::initLanguage(kRussian);
    ASSERT_EQ(ReadPuzzle_Con::levelword.size(), 485u);
    // Only letters and answers stay in levelword, so a zipped line ends up in the same two-field
    // form as an English one.
    EXPECT_EQ(ReadPuzzle_Con::levelword[0], "АБ-СЛОВО");
    EXPECT_EQ(ReadPuzzle_Con::levelword[2], "ВГ-Д");
    EXPECT_EQ(ReadPuzzle_Con::sDic.at("ВГ"), "ОСОБ1");
    EXPECT_EQ(ReadPuzzle_Con::Dic.at("ВГ"), "Б1;Б2");
    // The special word and the bonus list are kept independently: ЕЁ gets its special word from
    // the fourth line and its bonus words from the fifth.
    EXPECT_EQ(ReadPuzzle_Con::sDic.at("ЕЁ"), "ОСОБ");
    EXPECT_EQ(ReadPuzzle_Con::Dic.at("ЕЁ"), "Б9");
    ASSERT_EQ(ShareClass::Maxletter.size(), 31u);
    // The first five levels have two letters each and the sixth has nine, so the sixth must count
    // for chapter 1. Chapter 2 holds fill lines only, hence 4.
    EXPECT_EQ(ShareClass::Maxletter[0], 2);
    EXPECT_EQ(ShareClass::Maxletter[1], 9);  // characters, not bytes
    EXPECT_EQ(ShareClass::Maxletter[2], 4);
    // The first line of the chapter file gives the titles; the lines after it give the chapter
    // names.
    EXPECT_EQ(ReadPuzzle_Con::Title(), std::vector<std::string>{"Группа"});
    EXPECT_EQ(ReadPuzzle_Con::Chapter, (std::vector<std::string>{"Глава 1", "Глава 2"}));

    // Level 1 has the letters ВГ, and those letters are the key under which its bonus words and
    // special word are found.
    ReadPuzzle_Con::readGuan(1);
    EXPECT_EQ(ReadPuzzle_Con::moreW, "Б1;Б2");
    EXPECT_EQ(ReadPuzzle_Con::sW, "ОСОБ1");
    // A level without entries leaves nothing of the level before.
    ReadPuzzle_Con::readGuan(0);
    EXPECT_EQ(ReadPuzzle_Con::puzzleW, "АБ-СЛОВО");
    EXPECT_FALSE(ReadPuzzle_Con::moreW);
    EXPECT_FALSE(ReadPuzzle_Con::sW);
}

TEST(ReadPuzzleConTest, EnglishBonusLinesLastOneWins) {
    StateGuard guard;
    SmallResources r;
    ReadPuzzle_Con::initLanguage(0);
    // The plain English file follows the opposite rule to the zipped one: the later ABC line
    // replaces the earlier list.
    EXPECT_EQ(ReadPuzzle_Con::Dic.at("ABC"), "AB");
    // A line without a dash is logged and passed over, and the load goes on.
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Warning, "broken line"));
    ReadPuzzle_Con::readGuan(0);
    EXPECT_EQ(ReadPuzzle_Con::sW, "BAC");
    EXPECT_EQ(ShareClass::Maxletter[0], 7);
    // Names from all lines after the first are joined into one list, wherever the lines break.
    EXPECT_EQ(ReadPuzzle_Con::Chapter, (std::vector<std::string>{"C1", "C2", "C3"}));
}

TEST(ReadPuzzleConTest, BadLevelFilesThrow) {
    StateGuard guard;
    SmallResources r;
    ShareClass::languageNow(kRussian);
    // The first case fills from 1, so the file still has 485 lines and only the field count can be
    // at fault. In the second, a fill from 100 writes 385 lines, the number its message reports.
    struct Case {
        const char* name;
        std::string lines;
        int fillFrom;
        const char* message;
    } cases[] = {{"three fields", "АБ-СЛОВО-ОСОБ\n", 1, "fewer than four fields"},
                 {"too short", "", 100, "the level file holds 385"}};
    for (const Case& c : cases) {
        r.russian(c.lines, c.fillFrom);
        try {
            ReadPuzzle_Con::initLanguage(kRussian);
            // Reached only when the load did not throw. The catch is written out, instead of
            // EXPECT_THROW, because the message is checked too.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // An unreadable archive reads as no level lines at all.
    r.write("SPACE/Language/Russian/ru_wordlevels.bytes", "not an archive");
    EXPECT_THROW(ReadPuzzle_Con::initLanguage(kRussian), std::runtime_error);
    EXPECT_TRUE(ReadPuzzle_Con::levelword.empty());
}

// Runs the load inside an engine callback. afterLoad turns true only if Init returns, so it stays
// false when an exception cuts start() short.
class ConnectLoader : public engine::Component {
    ENGINE_COMPONENT("ConnectLoader", "test.ConnectLoader")

public:
    bool afterLoad = false;

protected:
    void start() override {
        ReadPuzzle_Con::Init();
        afterLoad = true;
    }
};

TEST(ReadPuzzleConTest, MissingChapterFileEndsTheCallbackWithALoggedError) {
    StateGuard guard;
    SmallResources r;
    std::filesystem::remove(r.root / "SPACE/Language/English/English_chapter.txt");
    auto* loader = r.h->world().createObject("Loader")->addComponent<ConnectLoader>();
    // The step runs start(). The exception must not escape it: the engine ends the callback and
    // logs the error under the component's name.
    r.h->step(0.1);
    EXPECT_FALSE(loader->afterLoad);
    EXPECT_FALSE(ReadPuzzle_Con::isInited);
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Error, "ConnectLoader"));
    // The message gives the resource path with backslashes and no extension, although the file on
    // disk was written with slashes and .txt.
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Error,
                                    "no text resource at 'SPACE\\Language\\English\\"
                                    "English_chapter'"));
    // What was read before the failure stays.
    EXPECT_EQ(ReadPuzzle_Con::levelword.size(), 2915u);
    EXPECT_EQ(ShareClass::Maxletter.size(), 99u);
}

TEST(ReadPuzzleConTest, OutOfRangeLanguages) {
    StateGuard guard;
    SmallResources r;
    // A good load comes first, so that the checks after the loop can show the rejected languages
    // left it untouched.
    ReadPuzzle_Con::initLanguage(0);
    // One value above the rows and one below; both are logged as errors and neither throws.
    for (int n : {17, -2}) {
        ReadPuzzle_Con::initLanguage(n);
        EXPECT_TRUE(
            r.h->log().contains(engine::LogLevel::Error, "no language row " + std::to_string(n)));
    }
    EXPECT_EQ(ReadPuzzle_Con::levelword.size(), 2915u);
    EXPECT_EQ(ReadPuzzle_Con::Dic.at("ABC"), "AB");
    // A stored index without a row loads English.
    r.h->engine().prefs().setInt("space_selectLanguage", 20);
    // Starts from a language other than English, so that the 0 expected below can only come from
    // Init.
    ShareClass::languenow = kRussian;
    ReadPuzzle_Con::Init();
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_EQ(ReadPuzzle_Con::levelword.size(), 2915u);
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Warning, "stored Connect language 20"));
    // Negative levels read level 0.
    ReadPuzzle_Con::readGuan(-3);
    EXPECT_EQ(ReadPuzzle_Con::puzzleW, "ABC-CAB");
}

TEST(ReadPuzzleConTest, ProgressSyncKeepsFinishedAtLeastTheCurrentLevel) {
    StateGuard guard;
    SmallResources r;
    engine::Preferences& prefs = r.h->engine().prefs();
    // A missing current level takes the finished count (7 and 7), and a finished count behind the
    // current level is raised to it (10 becomes 12). Where finished is ahead, as with 3 and 9,
    // neither value changes.
    struct Case {
        std::optional<int> nowl;
        int finished;
        int expected;
    } cases[] = {{12, 10, 12}, {std::nullopt, 7, 7}, {3, 9, 9}};
    for (const Case& c : cases) {
        // Removes the level of the previous case, or the case without one would find 12 stored.
        prefs.deleteKey("EnglishnowL");
        if (c.nowl) prefs.setInt("EnglishnowL", *c.nowl);
        prefs.setInt("Englishfinishnum", c.finished);
        ReadPuzzle_Con::tongbujdu();
        EXPECT_EQ(prefs.getInt("EnglishnowL", -1), c.nowl.value_or(c.finished));
        EXPECT_EQ(prefs.getInt("Englishfinishnum", -1), c.expected);
    }
}

TEST(ReadPuzzleConTest, FirstRunLanguageFromTheDeviceThenTheStoredOne) {
    StateGuard guard;
    SmallResources r({.device = true});
    engine::DeviceServices* device = &r.h->device();
    frame::DeviceLink link{*device};
    engine::Preferences& prefs = r.h->engine().prefs();
    struct Case {
        const char* system;
        int expected;
    } cases[] = {{"Japanese", 0}, {"Thai", 0}, {"German", 1}, {"Russian", 15}};
    for (const Case& c : cases) {
        // Without a stored choice each round counts as a first run. Languages with no match, such
        // as Thai, fall back to row 0.
        prefs.deleteKey("space_selectLanguage");
        device->android().profile().systemLanguage = c.system;
        ReadPuzzle_Con::InitLanguagePlayerPref();
        EXPECT_EQ(ShareClass::languenow, c.expected) << c.system;
        EXPECT_EQ(prefs.getInt("space_selectLanguage", -1), c.expected) << c.system;
    }
    // The key is kept this time and still holds 15 from the last case, so the stored choice must
    // win over the phone's German.
    device->android().profile().systemLanguage = "German";
    ReadPuzzle_Con::InitLanguagePlayerPref();
    EXPECT_EQ(ShareClass::languenow, 15);
}

TEST(L10NTest, EveryLanguageHasCompliments) {
    for (std::size_t n = 0; n < L10N::ConArrs.size(); ++n) {
        // The table holds pointers, so this stops the test before the next line would follow a
        // null one.
        ASSERT_NE(L10N::ConArrs[n], nullptr) << n;
        EXPECT_GE(L10N::ConArrs[n]->size(), 6u) << n;
    }
    // Spot checks at both ends of two lists show that the rows follow the language order, with
    // English at 0 and Russian at 15.
    EXPECT_EQ(L10N::ConArrs[0]->front(), "Impressive!");
    EXPECT_EQ(L10N::ConArrs[15]->back(), "Удивительно!");
}

}  // namespace
