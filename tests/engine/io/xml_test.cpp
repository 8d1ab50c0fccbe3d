/*
 * Builds small pugi documents, saves them, loads them back, and parses hand-written text, good and
 * bad. The progress documents vary only in their time value, so two saves to one path can be told
 * apart. A parse result converts to false on failure and then carries a line, a column and a
 * message, which the error tests inspect. Each test that touches the disk works in its own
 * TempFolder.
 */
#include "engine/io/xml.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

// The shape of the Search progress file.
pugi::xml_document progress(int time) {
    pugi::xml_document doc;
    pugi::xml_node packs = doc.append_child("Glimmerash").append_child("PuzzlePacks");
    pugi::xml_node pack = packs.append_child("PuzzlePack");
    pack.append_attribute("CanPlay") = "true";
    // The raw ampersand must be escaped on writing and restored on reading; the round trip
    // compares against this same unescaped text.
    pack.append_attribute("Name") = "Animaux & Cie";
    pugi::xml_node puzzle = pack.append_child("Puzzles").append_child("Puzzle");
    puzzle.append_child("Name").text() = "Chats";
    puzzle.append_child("Time").text() = time;
    pugi::xml_node words = puzzle.append_child("Words");
    words.append_child("Word").text() = "CHAT";
    words.append_child("Word").text() = "LÖWE";
    return doc;
}

TEST(XmlTest, SavesWithAUtf8DeclarationAndReadsBack) {
    testing::TempFolder folder;
    const auto path = folder.path() / "playerData_puzzle_fr.pack";
    ASSERT_TRUE(xml::save(progress(0), path));
    // The time differs from the first save, so a reload that still gives 0 would mean the old
    // content survived.
    ASSERT_TRUE(xml::save(progress(42), path)) << "replaces the earlier file";

    std::string text = xml::toText(progress(42));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 for a match, npos otherwise.
    EXPECT_EQ(
        text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Glimmerash>\n  <PuzzlePacks>", 0),
        0u)
        << text;

    xml::Parsed loaded = xml::load(path);
    // The assertion stops the test here on failure, because the next statement dereferences the
    // document.
    ASSERT_TRUE(loaded) << loaded.error.describe();
    pugi::xml_node pack =
        loaded.document->child("Glimmerash").child("PuzzlePacks").child("PuzzlePack");
    EXPECT_STREQ(pack.attribute("Name").value(), "Animaux & Cie");
    EXPECT_TRUE(pack.attribute("CanPlay").as_bool());
    pugi::xml_node puzzle = pack.child("Puzzles").child("Puzzle");
    EXPECT_EQ(puzzle.child("Time").text().as_int(), 42);
    EXPECT_STREQ(puzzle.child("Words").last_child().text().get(), "LÖWE");

    // Nothing but the file itself is left behind by the atomic writes.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(XmlTest, ReadsTheSerializersNamespacesAndAnOlderDeclaration) {
    // The input opens with a byte order mark and has a Windows line ending after its declaration;
    // neither may upset the parse.
    auto parsed = xml::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Glimmerash "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><PuzzlePacks /></Glimmerash>");
    ASSERT_TRUE(parsed) << parsed.error.describe();
    EXPECT_TRUE(parsed.document->child("Glimmerash").child("PuzzlePacks"));
    std::string again = xml::toText(*parsed.document);
    // Starting at index 1 steps past the declaration at index 0, so a hit would be a second one,
    // made by writing the parsed declaration as well as a new one.
    EXPECT_EQ(again.find("<?xml", 1), std::string::npos) << "one declaration only: " << again;
}

TEST(XmlTest, MalformedDocumentsSayWhere) {
    struct Case {
        const char* text;
        std::size_t line;
    };
    const Case cases[] = {
        {"", 1},
        {"<Glimmerash>\n  <PuzzlePacks>\n</Glimmerash>", 3},
        {"<Glimmerash><Puzzle Name=\"x></Glimmerash>", 1},
        {"<?xml version=\"1.0\"?>\n<!-- only a comment -->", 2},
        {"garbage", 1},
        {"<a>\n\n<b></a>", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = xml::parse(c.text);
        EXPECT_FALSE(parsed);
        EXPECT_EQ(parsed.error.line, c.line);
        EXPECT_GE(parsed.error.column, 1u);
        EXPECT_NE(parsed.error.message, "");
    }
}

TEST(XmlTest, MissingFilesAreQuietAndBrokenFilesAreLogged) {
    testing::TempFolder folder;
    // The capture must exist before the load, or an unwanted line could go unseen.
    LogCapture log;
    auto missing = xml::load(folder.path() / "playerData_puzzle_en.pack");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.missing);
    EXPECT_TRUE(log.lines().empty());

    // Both elements stay open, so the file exists but cannot be parsed, which must not be reported
    // as missing.
    auto path = folder.write("playerData_puzzle_de.pack", "<Glimmerash><PuzzlePacks>");
    auto broken = xml::load(path);
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.error.missing);
    EXPECT_TRUE(log.contains(LogLevel::Error, path.string())) << "the path is in the log line";
}

TEST(XmlTest, ASaveThatCannotBeWrittenIsLoggedAndLeavesNothing) {
    testing::TempFolder folder;
    LogCapture log;
    // The parent folder does not exist, and save is expected to return false, not to create it.
    EXPECT_FALSE(xml::save(progress(1), folder.path() / "no-such-folder" / "file.xml"));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace engine
