// Sprites from single PNGs, sheets and bundles; missing or broken ones are logged once and read
// as none, which an image draws as its plain colour.

#include <filesystem>
#include <fstream>

#include "engine/io/image.h"
#include "engine/io/zip.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_library.h"
#include "harness.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Every channel byte is 200, alpha included, so the picture is one flat colour and the tests can
// only tell pictures apart by size. The encoded bytes come back as a string so the same value can
// go to write() or into a zip entry.
std::string png(int w, int h) {
    std::vector<std::uint8_t> pixels(std::size_t(w * h * 4), 200);
    auto bytes = engine::encodePng({pixels, w, h, engine::PixelFormat::Rgba8});
    return std::string(bytes->begin(), bytes->end());
}

// An ofstream does not create missing directories, so the parents are made first. Binary mode
// keeps the PNG and zip bytes free of newline translation, and the temporary stream closes at the
// end of its statement, so the file is complete on return.
void write(const fs::path& p, std::string_view data) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

// Members are initialised before the constructor's body runs, so the engine is already up when the
// files are written. The tests therefore rely on the library reading a picture when it is asked
// for, not at start-up.
class Sprites : public ::testing::Test {
public:
    Sprites() {
        write(root / "UI/logo.png", png(40, 20));
        write(root / "UI/common.png", png(64, 32));
        write(root / "UI/common.json",
              R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 32, "h": 32},
                             {"name": "b", "x": 32, "y": 8, "w": 32, "h": 24, "border": [4, 5, 6, 7]}]})");
        // The picture itself is valid, so the sheet can only fail on its JSON.
        write(root / "UI/broken.png", png(8, 8));
        write(root / "UI/broken.json", "{frames: ");
        write(root / "UI/fake.png", "not a picture");

        // The index lists three sprites while the archive gets two pictures: flags/xx.png is left
        // out on purpose, for the test of an entry without its file.
        std::string en = png(16, 16), fr = png(24, 16),
                    index =
                        R"({"sprites": [{"name": "flag_en", "file": "flags/en.png"},
                            {"name": "flag_fr", "file": "flags/fr.png", "border": [1, 1, 1, 1]},
                            {"name": "flag_xx", "file": "flags/xx.png"}]})";
        engine::ZipFileToWrite files[] = {
            {"index.json", index}, {"flags/en.png", en}, {"flags/fr.png", fr}};
        auto zip = engine::writeZip(files, "", engine::ZipEncryption::None);
        write(root / "package/flags.bundle", std::string(zip->begin(), zip->end()));
    }
    // A destructor's body runs before the members are destroyed, so the directory goes while the
    // engine still exists.
    ~Sprites() override { fs::remove_all(root); }

    // Declaration order matters here: h takes root as its resource directory and ui refers into h.
    fs::path root = enginetest::makeTempDir("ui-sprites");
    enginetest::Harness h{{.resourceRoot = root, .ui = true}};
    engine::Ui& ui = h.ui();
};

TEST_F(Sprites, SinglePicturesAndSheetsLoadByResourcePath) {
    // The library is asked without an extension; the texture's file then names the PNG it was
    // resolved to.
    auto logo = ui.sprites().sprite("UI/logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->pixelSize(), (engine::Vec2{40, 20}));
    EXPECT_EQ(logo->texture->file, root / "UI/logo.png");

    auto b = ui.sprites().sheetSprite("UI/common", "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rect, (engine::PixelRect{32, 8, 32, 24}));
    EXPECT_EQ(b->border, (engine::SpriteBorder{4, 5, 6, 7}));
    // The frame's rectangle over the 64 x 32 sheet: 32/64 = 0.5 and 8/32 = 0.25. It ends at 32 +
    // 32 = 64 and 8 + 24 = 32, the far edges, hence the maximum of 1, 1.
    EXPECT_EQ(b->uvMin(), (engine::Vec2{0.5f, 0.25f}));
    EXPECT_EQ(b->uvMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(ui.sprites().sheet("UI/common")->sprites.size(), 2u);
    // This compares the returned pointers, not the contents, so a second request must give the
    // very same sheet.
    EXPECT_EQ(ui.sprites().sheet("UI/common"), ui.sprites().sheet("UI/common"));
}

TEST_F(Sprites, MissingOrBrokenPicturesAreLoggedOnceAndReadAsNone) {
    struct Case {
        const char* what;
        // Each case reduces its result to a bool, so pictures, sheets, frames and bundles can
        // share one loop.
        std::function<bool(engine::SpriteLibrary&)> loads;
        const char* logged;
    };
    const Case cases[] = {
        {"missing picture", [](auto& s) { return bool(s.sprite("UI/none")); },
         "'UI/none' does not exist"},
        {"not a PNG", [](auto& s) { return bool(s.sprite("UI/fake")); },
         "'UI/fake' is not a readable PNG"},
        {"missing sheet", [](auto& s) { return bool(s.sheet("UI/nosheet")); },
         "'UI/nosheet' does not exist"},
        {"broken sheet", [](auto& s) { return bool(s.sheet("UI/broken")); },
         "'UI/broken' is not valid JSON"},
        {"missing frame", [](auto& s) { return bool(s.sheetSprite("UI/common", "zz")); },
         "'zz' is not in the sheet 'UI/common'"},
        {"missing bundle", [](auto& s) { return bool(s.bundle("none.bundle")); },
         "'none.bundle' does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing per case makes the line count below cover this case alone.
        h.log().clear();
        EXPECT_FALSE(c.loads(ui.sprites()));
        // The second attempt must fail as well but add no line, so the library has to remember
        // what it has already reported.
        EXPECT_FALSE(c.loads(ui.sprites()));
        auto lines = h.log().lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_NE(lines[0].text.find(c.logged), std::string::npos) << lines[0].text;
    }

    // An image without its sprite still draws its colour over the rectangle.
    uitest::UiWorld w;
    // The image lives in w, which has its own engine and its own sprite library, separate from the
    // fixture's.
    auto* img = w.make("Image", nullptr).object().addComponent<engine::Image>();
    img->setSprite(w.ui.sprites().sprite("UI/none"));
    EXPECT_FALSE(img->texture());
    // Four vertices are one plain quad, so a missing sprite does not leave the mesh empty.
    EXPECT_EQ(img->mesh().vertices.size(), 4u);
}

TEST_F(Sprites, BundlesHoldPicturesByTheirIndex) {
    // The name is relative to the package directory under the resource root, where the constructor
    // wrote the archive.
    auto bundle = ui.sprites().bundle("flags.bundle");
    ASSERT_TRUE(bundle);
    // Two of the three index entries remain: the one without a file is dropped and the rest of the
    // bundle still loads.
    ASSERT_EQ(bundle->sprites.size(), 2u);
    auto fr = bundle->find("flag_fr");
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->pixelSize(), (engine::Vec2{24, 16}));
    EXPECT_EQ(fr->border, (engine::SpriteBorder{1, 1, 1, 1}));
    // A bundled texture carries its encoded PNG in memory. Reading the width from those bytes
    // shows that they belong to the right entry, as the English flag is 16 wide and this one 24.
    ASSERT_TRUE(fr->texture->bytes);
    EXPECT_EQ(engine::pngSize(fr->texture->bytes->data(), fr->texture->bytes->size()).width, 24);
    EXPECT_EQ(fr->texture->key, "flags.bundle/flags/fr.png");
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "lists flags/xx.png, which it does not hold"));
}

}  // namespace
