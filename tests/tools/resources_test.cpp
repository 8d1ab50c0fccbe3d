// The committed resources, opened with the engine's readers (the settings' archive password, the
// JSON parser, the games' line splitting): the shared files, sounds and pictures. The levels of
// every language are checked through the games' own level stores by `wordgen --validate`.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "engine/io/zip.h"

namespace {

const std::filesystem::path kRoot = WORDGEN_RESOURCE_DIR;

// Reads in binary, so bytes arrive unchanged for the archives and sounds. A file that cannot be
// opened gives an empty string, not an exception, and the checks on the content then fail.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads the settings the way the engine does, with a path inside the resource folder in place of a
// user's own data folder, so the password is the one the resources carry.
std::string password() {
    return std::string(
        engine::Settings::load(kRoot, kRoot / "no-user-settings").archivePassword.reveal());
}

// The single text entry, as the games read an archive; "" when it does not open.
std::string unzip(const std::string& resourcePath) {
    std::string bytes = readFile(kRoot / (resourcePath + ".bytes"));
    // The span only points into bytes, which therefore has to live as long as the reader uses it.
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       bytes.size());
    engine::ZipReader reader(data, password());
    std::string text;
    for (std::size_t i = 0; i < reader.entries().size(); ++i)
        if (auto entry = reader.read(i)) text = *entry;
    return text;
}

// Counts lines that hold at least one character. Either line end closes a line, so "a\r\n\r\nb"
// gives 2: the \r counts "a", the next three line ends find no open line, and "b" counts at the
// end without a newline.
std::size_t lineCount(const std::string& text) {
    std::size_t n = 0;
    bool inLine = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            n += inLine ? 1 : 0;
            inLine = false;
        } else {
            inLine = true;
        }
    }
    return n + (inLine ? 1 : 0);
}

TEST(WordgenResources, ArchivesOpenOnlyWithTheSettingsPassword) {
    // An empty password would make the comparison with a wrong one meaningless, so the test stops
    // here.
    ASSERT_FALSE(password().empty());
    std::string bytes = readFile(kRoot / "quillMoor/levels/de_bonus_words.bytes");
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       bytes.size());
    engine::ZipReader wrong(data, "not-it!!");
    // The entry list can be read without the right password; it is the content that stays shut, as
    // the failed read below shows.
    ASSERT_EQ(wrong.entries().size(), 1u);
    EXPECT_TRUE(wrong.entries()[0].encrypted);
    EXPECT_FALSE(wrong.read(0));
}

TEST(WordgenResources, SharedFilesHaveTheirShape) {
    const std::string riddle = "Cindermoss/Level/";
    // Exact counts of non-blank lines: adding or removing a line in one of these files means
    // changing its number here too.
    EXPECT_EQ(lineCount(readFile(kRoot / (riddle + "puzzle.txt"))), 490u);
    EXPECT_EQ(lineCount(readFile(kRoot / (riddle + "themes.txt"))), 98u);
    EXPECT_EQ(lineCount(readFile(kRoot / (riddle + "pailie.txt"))), 480u);
    EXPECT_GT(lineCount(readFile(kRoot / (riddle + "chouj.txt"))), 0u);
    for (const char* pack : {"en", "fr", "de", "es", "pt"})
        EXPECT_GE(lineCount(readFile(kRoot / "package/puzzles" /
                                     (std::string("puzzle_") + pack + ".pack"))),
                  300u)
            << pack;

    auto meanings = engine::json::parse(unzip("quillMoor/wordMeaning/us_wordMeanings"));
    // The assertions stop the test before the indexing below could reach into a document that did
    // not parse or is not an array.
    ASSERT_TRUE(meanings);
    ASSERT_TRUE(meanings->is_array());
    EXPECT_GT(meanings->size(), 1000u);
    // Samples the first word alone, to show that the nesting is the expected one.
    EXPECT_FALSE((*meanings)[0]["PartOfSpeechMeanings"][0]["MeaningList"].empty());

    for (const char* config :
         {"quillMoor/Config/cross_config.json", "quillMoor/Config/cross_config_moors.json",
          "quillMoor/Config/cross_config_vantry.json"}) {
        auto doc = engine::json::parse(readFile(kRoot / config));
        ASSERT_TRUE(doc) << config;
        EXPECT_FALSE((*doc)["strategy"]["fillletter_levels"].empty()) << config;
    }
    auto search = engine::json::parse(readFile(kRoot / "Config/search_test.json"));
    ASSERT_TRUE(search);
    EXPECT_EQ((*search)["Strategies"]["Review"]["TypeArr"].size(), 3u);

    auto folders = engine::json::parse(readFile(kRoot / "sp_LocalizationConfig.json"));
    ASSERT_TRUE(folders);
    // The same number as the picture bundles that the last test goes through.
    EXPECT_EQ(folders->size(), 17u);
    auto english = engine::json::parse(readFile(kRoot / "sp_Localization/English/strings.json"));
    ASSERT_TRUE(english);
    EXPECT_EQ((*english)["PLAY"], "PLAY");
}

TEST(WordgenResources, SoundClipsArePlayableWaves) {
    for (const char* name : {"button", "letter", "coins", "win", "word"}) {
        const std::string wav = readFile(kRoot / "Sound" / (std::string(name) + ".wav"));
        // A plain PCM wave file has 44 bytes of header, so a longer one has some sample data. The
        // check also keeps the substr calls below in range.
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
        // Bytes 4 to 7 hold the file's length, which differs per clip and is skipped.
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
        // Not silence: some sample well above the noise floor.
        bool loud = false;
        // Two bytes make one 16-bit sample. The i + 1 test leaves out an odd last byte, and the
        // search ends at the first loud sample.
        for (std::size_t i = 44; i + 1 < wav.size() && !loud; i += 2) {
            // Low byte first: 0x41 then 0x1F gives 0x1F41, or 8001, just loud enough. The casts to
            // unsigned char matter, since a negative low byte would spread its sign over the high
            // one.
            const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(wav[i]) |
                                                     static_cast<unsigned char>(wav[i + 1]) << 8);
            loud = v > 8000 || v < -8000;
        }
        EXPECT_TRUE(loud) << name;
    }
}

TEST(WordgenResources, SheetsAndBundlesHoldEveryPictureName) {
    // Shared by all the sheets, so a name that appears twice fails even when the two pictures are
    // in different sheets.
    std::set<std::string> names;
    for (const char* sheet : {"Circle", "Tree", "LevelIcon", "LevelStart", "Select", "theme"}) {
        auto frames =
            engine::json::parse(readFile(kRoot / "Sprite" / (std::string(sheet) + ".json")));
        ASSERT_TRUE(frames) << sheet;
        EXPECT_TRUE(std::filesystem::exists(kRoot / "Sprite" / (std::string(sheet) + ".png")));
        for (const auto& f : (*frames)["frames"])
            EXPECT_TRUE(names.insert(f["name"].get<std::string>()).second) << f["name"];
    }
    // Both ends are included: "shu" from 1 to 20 asks for shu1 up to shu20. Extra names in the
    // sheets do no harm.
    auto expect = [&](const std::string& prefix, int first, int last) {
        for (int i = first; i <= last; ++i) EXPECT_TRUE(names.count(prefix + std::to_string(i)));
    };
    expect("shu", 1, 20);
    expect("gqtp", 1, 84);
    expect("g", 1, 10);
    expect("", 0, 97);
    expect("ic_category_", 0, 10);
    // Asks for eight names, from star_0_0 and star_0_1 to star_3_0 and star_3_1.
    for (int count = 0; count <= 3; ++count) expect("star_" + std::to_string(count) + "_", 0, 1);

    // The order matters: a bundle's position is the number at the end of its picture names. German
    // is at 1, so it has to hold jiangli1-1.png.
    const char* bundles[] = {"English", "German",     "French",   "Italy",   "Spain",   "Holland",
                             "Denmark", "Portuguesa", "Polish",   "Svenska", "Hungary", "Czech",
                             "Norge",   "Finland",    "Japanese", "Russian", "Thailand"};
    for (int n = 0; n < 17; ++n) {
        std::string bytes = readFile(kRoot / "package" / bundles[n]);
        std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
        engine::ZipReader reader(data, "");
        std::set<std::string> entries;
        // Names are all that is compared; no picture is unpacked.
        for (const auto& e : reader.entries()) entries.insert(e.name);
        // The suffix follows the whole name, so "Spin-0" in bundle 3 becomes Spin-0-3.png; the 0
        // belongs to the name, not to the bundle.
        std::string s = "-";
        s += std::to_string(n);
        s += ".png";
        for (const char* name : {"jiangli1", "jiangli2", "jiangli3", "jiangli4", "jiangli5",
                                 "jiangli6", "Game-bonus", "shop-special", "DailyBonus-0",
                                 "DailyBonus-1", "LuckyWheel-0", "LuckyWheel-1", "Spin-0"})
            EXPECT_TRUE(entries.count(std::string(name) + s)) << bundles[n] << " " << name;
    }
}

}  // namespace
