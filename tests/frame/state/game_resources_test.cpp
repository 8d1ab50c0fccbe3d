// The shared sprite table: the generated sheets load by name, a missing name is logged, a missing
// sheet or a repeated name stops the loading there, and the pack colours.

#include "frame/state/game_resources.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/image.h"
#include "engine/ui/ui.h"
#include "frame/util/color_util.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// An empty component, because a routine needs one to run on.
struct Host : engine::Component {
    ENGINE_COMPONENT("Host", "Host")
};

// Sets the flag only once Init has run to its end, so a flag still false means that Init is
// waiting. The pointer must stay valid as long as the routine can run; the fixture's member
// outlives the harness that each test makes.
engine::Routine initThenMark(bool* done) {
    co_await GameResources::Init();
    *done = true;
}

class GameResourcesTest : public ::testing::Test {
protected:
    // The table is static and shared by the whole process, so it is emptied before and after each
    // test.
    GameResourcesTest() { GameResources::ResourcesDic.clear(); }
    ~GameResourcesTest() override { GameResources::ResourcesDic.clear(); }

    // Starts Init as the start-up does; answers whether it has ended after that first frame.
    bool runInitFirstFrame(enginetest::Harness& h) {
        // No frame is run here. Starting the routine runs it up to its first wait, so whatever
        // Init loads before that is in the table when this returns.
        h.world().createObject("GameData")->addComponent<Host>()->startRoutine(initThenMark(&done));
        return done;
    }

    bool done = false;
};

TEST_F(GameResourcesTest, TheGeneratedSheetsLoadWithinTheFirstFrameThenInitEnds) {
    enginetest::Harness h{{.resourceRoot = enginetest::appResourceDir(), .ui = true}};

    // Init has not ended yet, although the table is already full; it takes further frames before
    // the routine finishes.
    EXPECT_FALSE(runInitFirstFrame(h));
    // 10 circles, 20 trees, 84 pack icons, 8 stars, 11 categories, 98 topic pictures.
    EXPECT_EQ(GameResources::ResourcesDic.size(), 231u);
    h.frame();
    h.frame();
    EXPECT_TRUE(done);

    // Names from several sheets, with the first and last topic picture. Each sprite carries the
    // name it is looked up by.
    for (const char* name : {"g1", "shu19", "gqtp84", "star_3_1", "ic_category_10", "0", "97"}) {
        engine::SpritePtr sprite = GameResources::Load(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->name, name);
    }
    EXPECT_EQ(GameResources::Load("97")->texture->file.filename(), "theme.png");
    EXPECT_FALSE(h.log().contains(LogLevel::Error, ""));

    // Names are exact.
    for (const char* name : {"Shu1", "IC_category_1", "98", "gqtp85", ""}) {
        // Cleared for each name, so exactly one line must come from each failed lookup.
        h.log().clear();
        EXPECT_FALSE(GameResources::Load(name)) << name;
        auto lines = h.log().lines();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text, "GameResources: no sprite named '" + std::string(name) +
                                     "' in the loaded sprite sheets");
    }
}

// A plain square or oblong image with four bytes per pixel, all set to 90. For the 8 by 8 sheets
// that is 256 bytes before encoding.
std::string png(int w, int h) {
    std::vector<std::uint8_t> pixels(std::size_t(w * h * 4), 90);
    auto bytes = engine::encodePng({pixels, w, h, engine::PixelFormat::Rgba8});
    return std::string(bytes->begin(), bytes->end());
}

// Writes the two files that make up a sheet: the picture and a JSON list of named frames. All
// frames cover the same whole picture, since only their names matter here.
void writeSheet(const fs::path& root, const std::string& path,
                const std::vector<std::string>& names) {
    // The sheet path includes a folder, such as Sprite, which must exist before the streams can
    // create files in it.
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / (path + ".png"), std::ios::binary) << png(8, 8);
    std::string frames;
    for (const std::string& n : names)
        frames += (frames.empty() ? "" : ",") + std::string(R"({"name": ")") + n +
                  R"(", "x": 0, "y": 0, "w": 8, "h": 8})";
    std::ofstream(root / (path + ".json")) << R"({"frames": [)" + frames + "]}";
}

// Loading stops at the first problem but keeps what came before it. In the first case shu1 is
// kept, g2 is refused and shu2 is not reached. In the last, LevelStart exists but comes after the
// missing LevelIcon, so star stays out.
TEST_F(GameResourcesTest, AMissingSheetOrARepeatedNameEndsTheLoadingThere) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::string>>> sheets;
        std::vector<std::string> kept;
        const char* logged;
    } cases[] = {
        {"a name repeated in a later sheet",
         {{"Sprite/Circle", {"g1", "g2"}}, {"Sprite/Tree", {"shu1", "g2", "shu2"}}},
         {"g1", "g2", "shu1"},
         "the sprite 'g2' of 'Sprite/Tree' is already in the table"},
        {"a name repeated within one sheet",
         {{"Sprite/Circle", {"g1", "g1", "g2"}}},
         {"g1"},
         "the sprite 'g1' of 'Sprite/Circle' is already in the table"},
        {"a missing third sheet",
         {{"Sprite/Circle", {"g1"}}, {"Sprite/Tree", {"shu1"}}, {"Sprite/LevelStart", {"star"}}},
         {"g1", "shu1"},
         "the sprite sheet 'Sprite/LevelIcon' could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path root = enginetest::makeTempDir("game-resources");
        for (const auto& [path, names] : c.sheets) writeSheet(root, path, names);
        {
            enginetest::Harness h{{.resourceRoot = root, .ui = true}};
            // The flag belongs to the fixture, so it would still be true from the case before.
            done = false;
            runInitFirstFrame(h);
            h.step(0.1);
            // Init ends normally even when the loading was cut short, so a routine waiting for it
            // carries on.
            EXPECT_TRUE(done);
            std::vector<std::string> kept;
            for (const auto& [name, sprite] : GameResources::ResourcesDic) kept.push_back(name);
            EXPECT_EQ(kept, c.kept);
            EXPECT_TRUE(h.log().contains(LogLevel::Error, c.logged));
        }
        // The inner block has already ended the harness, so its resource folder is removed only
        // after the engine is done with it.
        fs::remove_all(root);
    }
}

// There are seven colours, at indexes 0 to 6. A larger index such as 20 gets the last one, but a
// negative index throws.
TEST_F(GameResourcesTest, PackColoursStopAtTheSeventh) {
    struct Case {
        int index;
        const char* hex;
    } cases[] = {{0, "#7be833"}, {1, "#00baff"}, {5, "#e8c033"}, {6, "#1ae0d4"}, {20, "#1ae0d4"}};
    for (const Case& c : cases) {
        engine::Color colour = GameResources::GetPackColors(c.index);
        EXPECT_EQ(colour, VXUtils::ColorUtil::hexToColor(c.hex)) << c.index;
        EXPECT_EQ(colour.a, 1.f);
    }
    // Checks one channel against plain arithmetic, 0x7b / 255 = 123 / 255, about 0.482, because
    // the loop above relies on hexToColor for its expected values.
    EXPECT_NEAR(GameResources::GetPackColors(0).r, 0x7b / 255.f, 1e-6);
    EXPECT_THROW(GameResources::GetPackColors(-1), std::out_of_range);
}

}  // namespace
