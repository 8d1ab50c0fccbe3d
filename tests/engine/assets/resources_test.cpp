/*
 * Exercises the lookup and loading of assets by extensionless path against real files in a
 * temporary folder. A path is normalised, matched against the listing of its folder and resolved
 * to one file, whose contents are then read. The tests cover the choice between several matches,
 * refusal of paths that leave the root, byte order marks, whole-folder loads and what is
 * remembered between calls. Most tests write their files before the first lookup, because a
 * Resources object keeps each folder listing it has made.
 */
#include "engine/assets/resources.h"

#include <array>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// The test framework builds a new fixture for each test, so each one starts with its own root.
class ResourcesTest : public ::testing::Test {
protected:
    testing::TempFolder root;
};

TEST_F(ResourcesTest, FindsTheFileOfAPath) {
    root.write("Config/search_test.json", "json");
    root.write("SPACE/Language/English/English_chapter.txt", "chapters");
    root.write("Tanglewick/level words.txt", "words");
    root.write("quillMoor/us_levels.bytes", "zip");
    root.write("Plain/noext", "bare");
    root.write("Archive/pack.tar.gz", "gz");
    root.write("Case/Upper.txt", "upper");
    root.write("Dir/Nested/inner.txt", "inner");  // a folder named like an asset is not one
    root.write("Hidden/.secret", "hidden");

    struct Case {
        const char* path;
        // nullopt means that nothing is found; exists() must then agree by returning false.
        std::optional<std::string> text;
    };
    // Extra separators are ignored and either slash works, but letter case must match in folder
    // and file names alike. "Archive/pack.tar" would need .gz to count as a text extension, and
    // names starting with a dot are not assets.
    const Case cases[] = {
        {"Config/search_test", "json"},
        {"SPACE\\Language\\English\\English_chapter", "chapters"},
        {"Tanglewick/level words", "words"},
        {"quillMoor/us_levels", "zip"},
        {"Plain/noext", "bare"},
        {"Config/search_test/", "json"},
        {"Config//search_test", "json"},
        {"Config/search_test.json", std::nullopt},  // paths carry no extension
        {"Archive/pack.tar", std::nullopt},         // .gz is not a text asset
        {"Case/upper", std::nullopt},
        {"case/Upper", std::nullopt},
        {"Case/Upper", "upper"},
        {"Dir/Nested", std::nullopt},
        {"Hidden/.secret", std::nullopt},
        {"Config/missing", std::nullopt},
        {"Nowhere/missing", std::nullopt},
        {"", std::nullopt},
    };
    // One object serves all the cases, so later lookups in Config also run against a listing that
    // is already kept.
    Resources resources(root.path());
    for (const Case& c : cases) {
        EXPECT_EQ(resources.loadText(c.path), c.text) << c.path;
        EXPECT_EQ(resources.exists(c.path), c.text.has_value()) << c.path;
    }
}

TEST_F(ResourcesTest, TwoCandidatesPickAFixedExtensionAndWarnOnce) {
    // The json file is written first and still loses, so the choice follows a fixed order of
    // extensions: txt, then json, then no extension.
    root.write("Config/search_test.json", "json");
    root.write("Config/search_test.txt", "txt");
    root.write("Config/search_test", "bare");
    root.write("Sprite/Circle.png", "png");
    root.write("Sprite/Circle.json", "sheet");
    Resources resources(root.path());
    LogCapture log;

    EXPECT_EQ(resources.loadText("Config/search_test"), "txt");
    // The backslash spelling normalises to the same path, so it must not bring a second warning;
    // the count below covers both loads.
    EXPECT_EQ(resources.loadText("Config\\search_test"), "txt");
    std::vector<LogLine> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text,
              "Resources: 'Config/search_test' matches several files (search_test.txt, "
              "search_test.json, search_test); using search_test.txt");

    // Another kind of asset beside a text asset of the same name is no ambiguity.
    log.clear();
    // Extensions are given without the dot. Just the files matching the requested list compete, so
    // the png and the json of the same name each resolve without a warning.
    constexpr std::array<std::string_view, 2> image{"png", "jpg"};
    EXPECT_EQ(resources.resolve("Sprite/Circle", image), root.path() / "Sprite/Circle.png");
    EXPECT_EQ(resources.resolve("Sprite/Circle"), root.path() / "Sprite/Circle.json");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedWithAnError) {
    testing::TempFolder outside;
    outside.write("secret.txt", "secret");
    root.write("inner/file.txt", "inner");
    Resources resources(root.path());
    // If both temporary folders share a parent, this path leads to a file that really exists, so
    // nullopt must come from the refusal and not from a missing file.
    const std::string sneaky = "../" + outside.path().filename().string() + "/secret";

    // The four ways out are a relative climb, an absolute path, a climb hidden behind a real
    // folder and a drive letter. In "inner/../../x" the first ".." returns to the root and the
    // second passes above it.
    for (const std::string& path : {sneaky, (outside.path() / "secret").string(),
                                    std::string("inner/../../x"), std::string("C:\\x")}) {
        LogCapture log;
        EXPECT_EQ(resources.loadText(path), std::nullopt) << path;
        EXPECT_FALSE(resources.exists(path)) << path;
        EXPECT_TRUE(resources.loadAllText(path).empty()) << path;
        // The message must quote the path as the caller wrote it, backslash included, and not a
        // normalised form.
        EXPECT_TRUE(log.contains(LogLevel::Error, "Resources: refused the resource path '" + path +
                                                      "': it leaves the resource folder"))
            << path;
    }
}

TEST_F(ResourcesTest, TextDropsTheByteOrderMarkAndBytesKeepIt) {
    // The three bytes of the UTF-8 byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    root.write("Lang/bom.txt", bom + "{\"a\":1}");
    root.write("Lang/twice.txt", bom + bom + "x");
    // Sits one folder deeper and must not show up in the listing of Lang below.
    root.write("Lang/folder/inner.txt", bom + "inner");
    Resources resources(root.path());

    EXPECT_EQ(resources.loadText("Lang/bom"), "{\"a\":1}");
    EXPECT_EQ(resources.loadText("Lang/twice"), bom + "x");  // only the first mark is the BOM
    std::optional<std::vector<std::uint8_t>> bytes = resources.loadBytes("Lang/bom");
    ASSERT_TRUE(bytes.has_value());
    // The raw load returns all 10 bytes, the 3 of the mark and the 7 of the text, where loadText
    // returned 7.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), bom + "{\"a\":1}");
    // Loading a whole folder strips the mark in the same way as a single load, again just the
    // first one.
    EXPECT_THAT(resources.loadAllText("Lang"), ElementsAre(Field(&TextAsset::text, "{\"a\":1}"),
                                                           Field(&TextAsset::text, bom + "x")));
}

TEST_F(ResourcesTest, ListsTextAssetsOfOneFolderInByteOrder) {
    root.write("sp_Localization/3/english.json", "en");
    root.write("sp_Localization/3/Zulu.txt", "zu");
    root.write("sp_Localization/3/_under.txt", "under");
    // Two files share the name b. A folder load returns both, where a single load would have to
    // pick one.
    root.write("sp_Localization/3/b.bytes", "b");
    root.write("sp_Localization/3/b.txt", "b2");
    // The picture and the dot file are not text assets, so neither may appear in the results.
    root.write("sp_Localization/3/picture.png", "png");
    root.write("sp_Localization/3/.gitkeep", "");
    root.write("sp_Localization/3/deeper/nested.txt", "nested");
    root.write("sp_Localization/other.txt", "other");
    Resources resources(root.path());

    // Flattens each asset to "name=text", so one comparison checks order, contents and that the
    // name carries no extension.
    auto names = [](const std::vector<TextAsset>& assets) {
        std::vector<std::string> out;
        out.reserve(assets.size());
        for (const TextAsset& a : assets) out.push_back(a.name + "=" + a.text);
        return out;
    };
    // Byte order puts "Z" (0x5A) before "_" (0x5F) before "b" (0x62) before "e" (0x65). A sort
    // that ignores case would put Zulu last. The two b files follow their extensions, bytes before
    // txt.
    EXPECT_THAT(names(resources.loadAllText("sp_Localization/3/")),
                ElementsAre("Zulu=zu", "_under=under", "b=b", "b=b2", "english=en"));
    EXPECT_THAT(names(resources.loadAllText("sp_Localization\\3")),
                ElementsAre("Zulu=zu", "_under=under", "b=b", "b=b2", "english=en"));
    EXPECT_THAT(names(resources.loadAllText("sp_Localization")), ElementsAre("other=other"));
    EXPECT_TRUE(resources.loadAllText("sp_Localization/9").empty());
    EXPECT_TRUE(resources.loadAllText("sp_Localization/other").empty());  // a file, not a folder
}

// Folder listings are kept for the whole run (resources do not change while the app runs);
// contents are read on every load, and a file that vanished anyway is reported, not crashed on.
TEST_F(ResourcesTest, FolderListingsAreKeptButContentsAreNot) {
    root.write("Config/a.txt", "one");
    root.write("Config/gone.txt", "gone");
    Resources resources(root.path());
    // This first load makes the object list Config, which fixes the set of files it knows: a.txt
    // and gone.txt.
    ASSERT_EQ(resources.loadText("Config/a"), "one");
    ASSERT_TRUE(resources.exists("Config/gone"));

    root.write("Config/a.txt", "two");
    root.write("Config/late.txt", "late");
    std::filesystem::remove(root.path() / "Config/gone.txt");

    EXPECT_EQ(resources.loadText("Config/a"), "two");
    EXPECT_FALSE(resources.exists("Config/late"));  // the folder was not scanned again
    // The listing belongs to the object, so a new Resources scans again and sees the late file.
    EXPECT_EQ(Resources(root.path()).loadText("Config/late"), "late");

    LogCapture log;
    // The file is still in the kept listing, so the lookup succeeds and it is the read that fails,
    // with a warning and nullopt.
    EXPECT_EQ(resources.loadText("Config/gone"), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "gone.txt' cannot be read"));
    // gone.txt is skipped because it cannot be read, and late.txt is absent because the listing is
    // older than it.
    EXPECT_THAT(resources.loadAllText("Config"), ElementsAre(Field(&TextAsset::name, "a")));
}

TEST(Resources, AMissingRootIsAnErrorAndFindsNothing) {
    testing::TempFolder parent;
    LogCapture log;
    Resources resources(parent.path() / "none");
    // The error is already logged by the constructor, before any load is tried.
    EXPECT_TRUE(log.contains(LogLevel::Error, "does not exist"));
    EXPECT_EQ(resources.loadText("Config/x"), std::nullopt);
    // The empty path names the root folder itself, which is missing here, so the result is empty.
    EXPECT_TRUE(resources.loadAllText("").empty());
}

}  // namespace
}  // namespace engine
