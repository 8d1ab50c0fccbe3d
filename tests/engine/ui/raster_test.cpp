// The rasterizer the art generator and the scenes share, and the sprites drawn with it once per
// process.

#include "engine/ui/raster.h"

#include <array>
#include <atomic>
#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/drawn_sprite.h"
#include "engine/ui/image.h"
#include "harness.h"

namespace {

using engine::Raster;
using engine::RasterColor;

// Reads one pixel as red, green, blue and alpha from rows of four bytes a pixel. They are widened
// to int so that a failed check prints numbers rather than characters. The position is not
// checked, so callers must stay within the raster.
std::array<int, 4> at(const Raster& r, int x, int y) {
    const std::uint8_t* p = &r.pixels()[static_cast<std::size_t>((y * r.width() + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// Straight alpha means the stored colour is not multiplied by its alpha. Half-covered red on an
// empty pixel therefore stays 255 with alpha 128, while on opaque blue it mixes to 128, 0, 128 and
// the alpha stays 255. Zero alpha and zero coverage both leave the pixel alone.
TEST(RasterTest, BlendsStraightAlphaOverWhatIsThere) {
    struct Case {
        RasterColor under;  // painted first with full coverage, when its alpha is above 0
        RasterColor over;
        double coverage;
        std::array<int, 4> pixel;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, RasterColor::bytes(255, 0, 0), 1, {255, 0, 0, 255}},
        {{0, 0, 0, 0}, RasterColor::bytes(255, 0, 0), 0.5, {255, 0, 0, 128}},  // colour kept
        {RasterColor::bytes(0, 0, 255), RasterColor::bytes(255, 0, 0), 0.5, {128, 0, 128, 255}},
        {RasterColor::bytes(0, 0, 255), RasterColor::bytes(255, 0, 0, 0), 1, {0, 0, 255, 255}},
        {RasterColor::bytes(0, 0, 255), RasterColor::bytes(255, 0, 0), 0, {0, 0, 255, 255}},
        // A colour between bytes is blended as it is.
        {{0, 0, 0, 0}, RasterColor::of({0.5f, 0.25f, 1, 1}), 1, {128, 64, 255, 255}},
    };
    for (const Case& c : cases) {
        Raster r(2, 2);
        // An empty under colour is skipped, leaving the raster's initial transparent black.
        if (c.under.a > 0) r.blend(1, 1, c.under, 1);
        r.blend(1, 1, c.over, c.coverage);
        r.blend(-1, 0, c.over, 1);  // off the canvas: nothing
        // On a 2 x 2 raster both coordinates are one past the end; without a bounds check this
        // would write beyond the 16 bytes.
        r.blend(2, 2, c.over, 1);
        EXPECT_EQ(at(r, 1, 1), c.pixel) << c.coverage;
        // A neighbour that stays empty shows that the blends touched only their own pixel.
        EXPECT_EQ(at(r, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));
    }
}

TEST(RasterTest, ShapesCoverTheirInsideAndSoftenTheirEdge) {
    Raster r(20, 20);
    r.circle(10, 10, 6, RasterColor::bytes(255, 255, 255));
    EXPECT_EQ(at(r, 10, 10)[3], 255);
    EXPECT_EQ(at(r, 1, 1)[3], 0);
    // The pixel's centre, 14.5, 14.5, is about 6.36 from the circle's centre. That is 0.36 beyond
    // the radius of 6, close enough for partial coverage.
    const int edge = at(r, 14, 14)[3];  // a pixel the rim crosses
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);

    Raster box(20, 20);
    box.roundedBox(2, 2, 16, 16, 5, RasterColor::bytes(255, 255, 255));
    EXPECT_EQ(at(box, 10, 2)[3], 255);  // a straight side is covered to its edge
    EXPECT_LT(at(box, 2, 2)[3], 64);    // a rounded corner is not

    Raster copy(20, 20);
    copy.paste(r, 0, 0);
    // Pasting onto an empty raster must reproduce every byte, including the colour and alpha of
    // the half-covered rim.
    EXPECT_EQ(copy.pixels(), r.pixels());

    // The distance is negative inside and positive outside: the middle of a 20 x 20 box is 10 from
    // its sides, and x = 25 is 5 past the right one. A point exactly on the outline counts as half
    // covered.
    EXPECT_FLOAT_EQ(engine::roundedRectDistance(10, 10, 0, 0, 20, 20, 4), -10);
    EXPECT_FLOAT_EQ(engine::roundedRectDistance(25, 10, 0, 0, 20, 20, 4), 5);
    EXPECT_FLOAT_EQ(engine::edgeCoverage(0), 0.5f);

    // A shaded picture takes each pixel's colour from its centre, clamped to the byte range.
    Raster shaded(4, 4);
    shaded.shade([](float x, float y) { return engine::Color{x / 4, y / 4, 2, -1}; });
    // Pixel 1, 2 is sampled at 1.5, 2.5: 0.375 * 255 rounds to 96 and 0.625 * 255 to 159. Blue 2
    // and alpha -1 clamp to 255 and 0.
    EXPECT_EQ(at(shaded, 1, 2), (std::array<int, 4>{96, 159, 255, 0}));
}

// The folder and name together form the key. The sprites outlive a single test, so the draw count
// holds only while no other test uses the same keys.
TEST(DrawnSpriteTest, IsDrawnOnceAndSharedByKey) {
    int draws = 0;
    auto draw = [&] {
        ++draws;
        Raster r(6, 4);
        r.blend(0, 0, RasterColor::bytes(255, 255, 255), 1);
        return r;
    };
    engine::SpritePtr first = engine::drawnSprite("tests/raster", "dot", {1, 1, 1, 1}, draw);
    // The border differs from the first call's but is not part of the key: the existing sprite
    // comes back and keeps its border of 1.
    engine::SpritePtr again = engine::drawnSprite("tests/raster", "dot", {}, draw);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(first->texture->key, "tests/raster/dot");
    EXPECT_EQ(first->name, "dot");
    EXPECT_EQ(first->pixelSize(), (engine::Vec2{6, 4}));
    EXPECT_EQ(first->border, (engine::SpriteBorder{1, 1, 1, 1}));
    EXPECT_NE(engine::drawnSprite("tests/raster", "other", {}, draw), first);
    EXPECT_EQ(draws, 2);
}

// Counts its wakings: a build looked through for its pictures wakes nothing.
class Waking : public engine::Component {
    ENGINE_COMPONENT("Waking", "Waking")
public:
    // Static, so it counts across every build of the template, including one the test never gets a
    // pointer to.
    static inline int awoken = 0;

protected:
    void awake() override { ++awoken; }
};

// drawPicturesAhead() builds the template under an inactive object to find its pictures, and the
// future it returns becomes ready once they are drawn. A real instantiate() afterwards finds the
// sprites by key and runs no draw function.
TEST(DrawnSpriteTest, ATemplatesPicturesAreDrawnAheadOnAWorkerAndItsBuildDrawsNone) {
    enginetest::Harness h;
    engine::World& world = h.world();
    // Atomic because the draw functions may run on a worker while the test holds the same counter.
    std::atomic<int> draws = 0;
    world.registerTemplate("Tests/Ahead", [&draws](engine::World& w, engine::Object* parent) {
        engine::Object* root = w.createObject("Ahead", parent);
        root->addComponent<Waking>();
        for (const char* name : {"a", "b"}) {
            auto* image = w.createObject(name, root)->addComponent<engine::Image>();
            image->setSprite(engine::drawnSprite("tests/ahead", name, {}, [&draws] {
                ++draws;
                Raster r(3, 2);
                r.blend(2, 1, RasterColor::bytes(10, 20, 30), 1);
                return r;
            }));
        }
        return root;
    });
    engine::Object* aside = world.createObject("Aside");
    // Components under an inactive parent do not wake, which keeps the trial build free of side
    // effects.
    aside->setActive(false);

    std::shared_future<void> drawn = engine::drawPicturesAhead(world, "Tests/Ahead", *aside);
    // Both the draw count and the pictures are complete only after this wait.
    drawn.wait();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Waking::awoken, 0);
    // The trial build is removed by the time a frame has run, so its absence is checked after one.
    h.frame();
    EXPECT_TRUE(aside->children().empty());  // the build looked through is gone

    engine::Object* built = world.instantiate("Tests/Ahead", nullptr);
    EXPECT_EQ(draws, 2);
    // This build has an active parent chain, so its component wakes, and it is the only one that
    // has.
    EXPECT_EQ(Waking::awoken, 1);
    const engine::SpritePtr a = built->find("a")->getComponent<engine::Image>()->sprite();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixelSize(), (engine::Vec2{3, 2}));
    // Row 1, column 2 of a picture 3 wide, third byte: the blue value 30 that the draw function
    // blended there.
    EXPECT_EQ((*a->texture->rgba)[(1 * 3 + 2) * 4 + 2], 30);
    // Nothing left to draw: ready at once.
    EXPECT_EQ(
        engine::drawPicturesAhead(world, "Tests/Ahead", *aside).wait_for(std::chrono::seconds(0)),
        std::future_status::ready);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(h.errorLines(), "");
}

}  // namespace
