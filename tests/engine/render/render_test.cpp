/*
 * Runs the renderer headless and checks what it draws and what work it avoids. Most tests build
 * the demo scene in the fixture's world, advance it by frames, then look at captured pixels, the
 * count of cached text runs or the log. The caching and preparing tests depend on frame order: a
 * frame that changes the whole screen counts as busy, and put-off work waits for a quiet one. The
 * last two tests stand outside the fixture and set up their own SDL renderer or harness.
 */
#include <cmath>
#include <cstring>
#include <fstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "demo_scene.h"
#include "engine/render/audio.h"
#include "engine/render/font_measurer.h"
#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/render/runners.h"
#include "engine/render/textures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "harness.h"
#include "render_fixture.h"
#include "screen_shots.h"

namespace engine {
namespace {

using rendertest::demoProbes;

// Compares each channel by itself and ignores alpha. The default tolerance is about 10 steps of
// 255: against a background channel of 40, a reading of 50 passes (0.039) and 51 fails (0.043).
bool near(Color a, Color b, float tolerance = 0.04f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " +
           std::to_string(std::lround(c.g * 255)) + ", " + std::to_string(std::lround(c.b * 255)) +
           ")";
}

// Pixels of the image inside the rectangle (top-left origin) close to the colour.
int countNear(const ScreenImage& image, int x0, int y0, int x1, int y1, Color c) {
    // The right and bottom edges are left out, so neighbouring rectangles share no pixel. The
    // looser tolerance of 0.1, about 25 steps of 255, also takes in pixels slightly blended at a
    // glyph's edge.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += near(image.at(x, y), c, 0.1f);
    return n;
}

using RenderTest = rendertest::RenderFixture;

// The size is asserted before any pixel is read, because the probe points hold only at 540 x 960.
TEST_F(RenderTest, DemoSceneMatchesAtKnownPoints) {
    rendertest::buildDemoScene(harness_->world(), *ui_);
    harness_->frame();
    ScreenImage shot = renderer_->capture();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    for (const auto& p : demoProbes())
        EXPECT_TRUE(near(shot.at(p.x, p.y), p.expected))
            << p.what << " at (" << p.x << ", " << p.y << "): " << describe(shot.at(p.x, p.y))
            << ", expected " << describe(p.expected);

    // "RED W" at 60 pixels: the tagged word red, the rest in the label's white, both inside the
    // label's rectangle (x 70..320, y 710..810).
    const Color red = Color::bytes(255, 0, 0);
    int redInside = countNear(shot, 70, 710, 320, 810, red);
    EXPECT_GT(redInside, 400);
    EXPECT_GT(countNear(shot, 70, 710, 320, 810, Color::white()), 100);
    // The same count over the full width from y 700 down has to be equal, which shows that no red
    // glyph pixel falls outside the label.
    EXPECT_EQ(countNear(shot, 0, 700, 540, 960, red), redInside);
    // The other scripts' line at 30 pixels (from x 45, y 805..865): green glyphs in each script's
    // stretch of it.
    const Color green = Color::bytes(0, 255, 0);
    // The stretches start at x 45, 105, 165 and 225. Counting each by itself means that one script
    // drawn blank fails even when the others are fine.
    for (int quarter = 0; quarter < 4; ++quarter) {
        int x0 = 45 + quarter * 60;
        EXPECT_GT(countNear(shot, x0, 805, x0 + 60, 865, green), 40) << "quarter " << quarter;
    }
}

// The count of cached runs shows both kinds of mistake: it falls if a visible label's run is
// dropped, and grows if an unchanged label is made again.
TEST_F(RenderTest, UnchangedLabelsMakeNoNewGlyphs) {
    rendertest::buildDemoScene(harness_->world(), *ui_);
    harness_->frame();
    std::size_t runs = renderer_->cachedTextRuns();
    EXPECT_GT(runs, 0u);
    // Longer than the glyph cache keeps runs no frame draws: the still labels' pixels come from
    // the kept last frame, but they are on screen, and drawn again when something over them goes.
    harness_->step(static_cast<double>(Textures::kKeepMadeFrames) / 60 + 1);
    // Dividing by 60 turns the frame limit into seconds, and the extra second goes well past it.
    EXPECT_EQ(renderer_->cachedTextRuns(), runs);
    harness_->find("Canvas/Label")->getComponent<Text>()->setText("other");
    harness_->frame();
    // The new word adds one run while the old text's runs are still kept, so the count goes up by
    // one instead of staying level.
    EXPECT_EQ(renderer_->cachedTextRuns(), runs + 1);
}

// At a height of 960 the three aspects give widths of 384, 540 and 768. The new size needs a frame
// before the capture, so that layout and drawing follow it.
TEST_F(RenderTest, WidgetsStayOnScreenAtEveryAspect) {
    rendertest::buildDemoScene(harness_->world(), *ui_);
    for (float aspect : {0.4f, 0.5625f, 0.8f}) {
        const int h = 960, w = static_cast<int>(std::lround(h * aspect));
        renderer_->resize(w, h);
        harness_->frame();
        ScreenImage shot = renderer_->capture();
        ASSERT_EQ(shot.width, w);
        Camera camera = ui_->camera();
        for (Graphic* graphic : harness_->world().findObjectsOfType<Graphic>()) {
            Object& o = graphic->object();
            // Clipped reaches past the screen on purpose, from x -80 at a width of 540, and its
            // mask hides the overhang. Mask does not draw its own white, so its centre would not
            // show its colour.
            if (o.name() == "Background" || o.name() == "Mask" || o.name() == "Clipped") continue;
            // The bounds start inside out so that the first corner sets all four. Taking the
            // extremes of the corners also gives the right box for the turned widgets.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (Vec3 corner : RectTransform::of(o).worldCorners()) {
                Vec2 s = camera.worldToScreen(corner);
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            }
            const float slack = 1;
            EXPECT_TRUE(x0 >= -slack && y0 >= -slack && x1 <= w + slack && y1 <= h + slack)
                << o.name() << " leaves the screen at aspect " << aspect;
            // Only plain coloured images are checked for colour: texts and lines need not cover
            // their centre, and a sprite brings colours of its own.
            auto* image = dynamic_cast<Image*>(graphic);
            if (!image || image->sprite()) continue;
            // The solid boxes show their colour at their centre.
            int cx = static_cast<int>((x0 + x1) / 2), cy = h - static_cast<int>((y0 + y1) / 2);
            Color expected = image->color();
            // A translucent box shows a blend with what lies behind it, not its own colour.
            if (expected.a < 1) continue;
            EXPECT_TRUE(near(shot.at(cx, cy), expected))
                << o.name() << " at aspect " << aspect << ": " << describe(shot.at(cx, cy));
        }
    }
}

TEST_F(RenderTest, TheRendererMeasuresTheUisText) {
    // Comparing addresses shows that the UI uses the renderer's own measurer, not another that
    // happens to agree.
    EXPECT_EQ(&ui_->textMeasurer(), &renderer_->measurer());
    Object* label = createUiObject(harness_->world(), "Label");
    Text* text = label->addComponent<Text>();
    text->setFontSize(40);
    text->setText("Word");
    EXPECT_FLOAT_EQ(text->preferredWidth(),
                    renderer_->measurer().lineWidth("Word", {"", FontStyle::Normal, 40}));
}

// The texture's size is set by hand, since the file cannot supply one. The TopLeft box covers 10
// to 60 both ways, so background at (35, 35) means that nothing was drawn there, not even the
// box's red.
TEST_F(RenderTest, ABrokenPictureIsLoggedAndDrawnEmpty) {
    std::ofstream(root_ / "Sprites" / "broken.png") << "not a picture";
    rendertest::buildDemoScene(harness_->world(), *ui_);
    auto texture = std::make_shared<Texture>();
    texture->key = "Sprites/broken";
    texture->width = texture->height = 30;
    texture->file = root_ / "Sprites" / "broken.png";
    harness_->find("Canvas/TopLeft")->getComponent<Image>()->setSprite(makeSprite(texture));
    harness_->frame();
    ScreenImage shot = renderer_->capture();
    EXPECT_TRUE(near(shot.at(35, 35), rendertest::kBackground));
    EXPECT_TRUE(
        harness_->log().contains(LogLevel::Error, "cannot read the image 'Sprites/broken'"));
}

// Two signs show the hidden work: the logged error appears once the picture has been read, and the
// text's version rises once the words have been laid out.
TEST_F(RenderTest, ATreePreparedAheadIsLaidOutAndReadInAFrameThatDrawsLittle) {
    std::ofstream(root_ / "Sprites" / "broken.png") << "not a picture";
    rendertest::buildDemoScene(harness_->world(), *ui_);
    // These first frames let the new scene settle, so that later ones are quiet unless the test
    // changes something.
    harness_->step(0.1);
    // A dialog made ahead, hidden: its words and a picture (broken, so that reading it shows).
    Object* dialog = createUiObject(harness_->world(), "Dialog", harness_->find("Canvas"));
    RectTransform::of(*dialog).setSizeDelta({600, 400});
    Text* words = createUiObject(harness_->world(), "Words", dialog)->addComponent<Text>();
    RectTransform::of(words->object()).setSizeDelta({500, 100});
    words->setFontSize(40);
    words->setText("Ready when you are");
    auto texture = std::make_shared<Texture>();
    texture->key = "Sprites/broken";
    texture->width = texture->height = 30;
    texture->file = root_ / "Sprites" / "broken.png";
    createUiObject(harness_->world(), "Picture", dialog)
        ->addComponent<Image>()
        ->setSprite(makeSprite(texture));
    dialog->setActive(false);
    const std::uint64_t unprepared = words->version();
    auto read = [&] {
        return harness_->log().contains(LogLevel::Error, "cannot read the image 'Sprites/broken'");
    };

    ui_->prepare(*dialog);
    // A frame that draws the whole screen again leaves it for a quieter one.
    harness_->find("Canvas/Background")->getComponent<Image>()->setColor(Color::bytes(0, 90, 0));
    harness_->frame();
    EXPECT_FALSE(read());
    EXPECT_EQ(words->version(), unprepared);
    // Then a share of each quiet frame: a tree this small is ready within a few.
    for (int i = 0; i < 3 && !read(); ++i) harness_->frame();
    EXPECT_TRUE(read());
    const std::uint64_t prepared = words->version();
    EXPECT_GT(prepared, unprepared);
    // Its first showing lays nothing out again.
    dialog->setActive(true);
    harness_->frame();
    // An unchanged version means that the layout made while the dialog was hidden is used as it
    // is.
    EXPECT_EQ(words->version(), prepared);
    EXPECT_GT(renderer_->commandsDrawn(), 0u);
}

TEST_F(RenderTest, ATreeReadiedAheadStaysReadiedWhileItWaitsUnshown) {
    rendertest::buildDemoScene(harness_->world(), *ui_);
    harness_->frame();
    const double keep = static_cast<double>(Textures::kKeepMadeFrames) / 60;
    const std::size_t shown = renderer_->cachedTextRuns();
    Object* dialog = createUiObject(harness_->world(), "Dialog", harness_->find("Canvas"));
    Text* words = createUiObject(harness_->world(), "Words", dialog)->addComponent<Text>();
    RectTransform::of(words->object()).setSizeDelta({500, 100});
    words->setFontSize(40);
    words->setText("Still here");
    dialog->setActive(false);
    ui_->prepare(*dialog);
    harness_->step(0.1);
    const std::size_t readied = renderer_->cachedTextRuns();
    // Without this check the last comparison would also pass if preparing had cached nothing.
    ASSERT_GT(readied, shown);
    // This is twice the time after which an undrawn run would normally be dropped, all of it with
    // the dialog hidden.
    harness_->step(2 * keep);
    EXPECT_EQ(renderer_->cachedTextRuns(), readied);
}

TEST_F(RenderTest, WorkForQuietFramesRunsOnePieceAFrameThatDrawsLittleInOrder) {
    rendertest::buildDemoScene(harness_->world(), *ui_);
    harness_->step(0.1);
    std::vector<int> ran;
    ui_->whenQuiet([&] {
        ran.push_back(1);
        // Queued while the first piece runs, this one goes behind the second, which was already
        // waiting. That gives the order 1, 2, 3 and shows that a piece may safely queue another.
        ui_->whenQuiet([&] { ran.push_back(3); });
    });
    ui_->whenQuiet([&] { ran.push_back(2); });
    harness_->find("Canvas/Background")->getComponent<Image>()->setColor(Color::bytes(0, 90, 0));
    harness_->frame();
    // Recolouring the background redraws the whole screen, so this frame runs no piece; each of
    // the next three runs exactly one.
    EXPECT_TRUE(ran.empty());
    for (std::size_t n = 1; n <= 3; ++n) {
        harness_->frame();
        EXPECT_EQ(ran.size(), n);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(RenderTest, TheCurrentRendererIsAlwaysALiveOne) {
    // Two screens whose renderers end in the order they were made.
    enginetest::Harness other({root_});
    Ui otherUi(other.engine());
    auto second = std::make_unique<Renderer>(other.engine(), otherUi, 100, 100);
    EXPECT_EQ(Renderer::current(), second.get());
    // Ending the older renderer must not clear or change the current one, which is the newer. The
    // fixture's teardown later resets an empty pointer, which does nothing.
    renderer_.reset();
    EXPECT_EQ(Renderer::current(), second.get());
    second.reset();
    EXPECT_EQ(Renderer::current(), nullptr);
    EXPECT_TRUE(captureScreen().empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Textures, AHugeRunIsDrawnSmallerAndStretched) {
    enginetest::useDummyDrivers();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // The inner scope destroys the textures before the SDL renderer they were made with.
        auto fonts = Fonts::shared();
        Textures textures(sdl, *fonts);
        // A label zoomed to 16000 pixels would otherwise raster a 24000 x 22000 texture.
        const int px = 16000;
        const RunTexture& run = textures.run(FontFace::Latin, px, FontStyle::Normal, "Latn", "Wo");
        ASSERT_NE(run.texture, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(run.texture, nullptr, nullptr, &w, &h);
        EXPECT_LE(h, 4096) << "past what GPUs take as a texture";
        FontMeasurer measurer(fonts);
        const float measured = measurer.lineWidth("Wo", {"", FontStyle::Normal, px});
        // The scale undoes the shrinking: a run 22000 pixels high needs a scale of about 5.4 to
        // fit into 4096. Width times scale has to come within 2 percent of the measured width, or
        // the label would change size.
        EXPECT_NEAR(static_cast<float>(run.width) * run.scale, measured, measured * 0.02f);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(HeadlessRunner, StepsAndTakesScreenshotsOnTime) {
    enginetest::useDummyDrivers();
    auto root = enginetest::makeTempDir("wordgames-headless");
    rendertest::writeFramePicture(root);
    {
        enginetest::Harness harness({root});
        Ui ui(harness.engine());
        HeadlessOptions options;
        options.seconds = 1;
        // The run lasts one second, so the picture due at 5 s can never be taken, while the one at
        // 0.5 s can. One missed picture is enough for a result of 1.
        options.screenshots = {{root / "late.png", 5}, {root / "shot.png", 0.5}};
        HeadlessRunner runner(harness.engine(), ui, options);
        rendertest::buildDemoScene(harness.world(), ui);
        int frames = 0;
        std::vector<double> seen;
        EXPECT_EQ(runner.run([&](double time) {
            ++frames;
            seen.push_back(time);
        }),
                  1);  // the late screenshot fails the run
        // One second comes out as 60 steps, and the callback runs once for each.
        EXPECT_EQ(frames, 60);
        EXPECT_NEAR(harness.world().time().time, 1, 1e-4);
        EXPECT_FALSE(harness.engine().quitting());
        EXPECT_TRUE(harness.log().contains(LogLevel::Error, "late.png' at 5 s was not taken"));
        SDL_Surface* shot = IMG_Load((root / "shot.png").c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 540);
        // The loaded picture may use fewer than four bytes a pixel, so only that many are copied
        // into a zeroed value, which SDL then decodes by the surface's format. Pixel (35, 35) is
        // the centre of the TopLeft box.
        Uint32 pixel = 0;
        std::memcpy(
            &pixel,
            static_cast<Uint8*>(shot->pixels) + 35 * shot->pitch + 35 * shot->format->BytesPerPixel,
            shot->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(pixel, shot->format, &r, &g, &b);
        EXPECT_TRUE(r > 240 && g < 15 && b < 15) << "the top-left box is red in the screenshot";
        SDL_FreeSurface(shot);
        EXPECT_FALSE(std::filesystem::exists(root / "late.png"));
        EXPECT_EQ(runner.audio().journal().size(), 0u);
    }
    // The folder goes last, after the inner scope has ended the runner, the UI and the harness
    // that use it.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
