// The static layer: a settled frame is copied from it, and every frame, settled or changed at any
// depth, looks exactly as the same frame drawn whole.

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace engine {
namespace {

class StaticLayerTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        rendertest::buildDemoScene(harness_->world(), *ui_);
        harness_->step(0.1);
    }

    // The frame as drawn now, and the same frame drawn whole: they must be the same pixels.
    void expectSameAsWhole(const char* when) {
        const ScreenImage layered = renderer_->capture();
        renderer_->setStaticLayer(false);
        const ScreenImage whole = renderer_->capture();
        renderer_->setStaticLayer(true);
        ASSERT_EQ(layered.rgb.size(), whole.rgb.size()) << when;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.rgb.size(); ++i) differ += layered.rgb[i] != whole.rgb[i];
        EXPECT_EQ(differ, 0u) << when;
    }
    Object* find(const char* path) { return harness_->find(path); }
};

TEST_F(StaticLayerTest, ASettledFrameComesWholeFromTheLayer) {
    EXPECT_GT(renderer_->commandsLayered(), 10u);
    EXPECT_EQ(renderer_->commandsDrawn(), 0u);
    expectSameAsWhole("settled");
}

TEST_F(StaticLayerTest, AChangeAtAnyDepthIsDrawnAndTheRestSettlesAgain) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the background's colour",
         [&] {
             find("Canvas/Background")->getComponent<Image>()->setColor(Color::bytes(0, 90, 0));
         }},
        {"a box in the middle moved",
         [&] {
             RectTransform::of(*find("Canvas/Pivot")).setAnchoredPosition({40, 60});
         }},
        {"a label's text", [&] { find("Canvas/Label")->getComponent<Text>()->setText("NEW"); }},
        {"the clipped child moved",
         [&] {
             RectTransform::of(*find("Canvas/Mask/Clipped")).setAnchoredPosition({0, 50});
         }},
        {"an image hidden", [&] { find("Canvas/Rotated")->setActive(false); }},
        {"the renderer's background", [&] { renderer_->setBackground(Color::bytes(200, 0, 0)); }},
    };
    for (const Change& change : changes) {
        // Settled on a kept frame, as a change finds the screen.
        harness_->step(0.1);
        change.apply();
        harness_->frame();
        expectSameAsWhole(change.what);
        harness_->step(0.1);
        EXPECT_EQ(renderer_->commandsDrawn(), 0u) << change.what << ": settled again";
        expectSameAsWhole(change.what);
    }
}

TEST_F(StaticLayerTest, ASmallChangeDrawsOnlyWhatReachesIntoIt) {
    const std::size_t all = renderer_->commandsLayered();
    RectTransform::of(*find("Canvas/Pivot")).setAnchoredPosition({40, 60});
    harness_->frame();
    // The background and the box, where it was and where it is; not the rest of the scene.
    EXPECT_GT(renderer_->commandsDrawn(), 1u);
    EXPECT_LT(renderer_->commandsDrawn(), all / 2);
    expectSameAsWhole("moved");
}

TEST_F(StaticLayerTest, TwoChangesFarApartInDrawOrderLeaveWhatLiesBetweenThemAlone) {
    // The upright bar and the filled picture are apart in draw order, with the scaled box, the
    // line and the mask between them off to the left; the two together reach over less than
    // half the screen, the run from one to the other over more.
    Image* bar = find("Canvas/Rotated")->getComponent<Image>();
    Image* filled = find("Canvas/Filled")->getComponent<Image>();
    for (int i = 0; i < 4; ++i) {
        const Color colour = i % 2 ? Color::white() : Color::bytes(0, 200, 255);
        bar->setColor(colour);
        filled->setColor(colour);
        harness_->frame();
        EXPECT_GT(renderer_->commandsLayered(), 0u) << i;
        expectSameAsWhole("two far apart changing");
        // The comparison drew whole; this frame keeps the layer again.
        harness_->frame();
    }
}

TEST_F(StaticLayerTest, ANarrowChangeOverAStretchedPictureRedrawsThePicture) {
    // A sky four texels wide across the whole screen, and a small label over it: the label's
    // rectangle is narrower than one of the sky's texels on the screen.
    Object* sky = createUiObject(harness_->world(), "Sky", find("Canvas"));
    RectTransform& rect = RectTransform::of(*sky);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    sky->addComponent<Image>()->setSprite(
        shadedSprite("Test", "sky", 4, 128, 0, [](float, float y) {
            return Color{0.2f, 0.4f + y / 400, 0.9f};
        }));
    Object* labelObject = createUiObject(harness_->world(), "Small", find("Canvas"));
    RectTransform::of(*labelObject).setSizeDelta({40, 40});
    Text* label = labelObject->addComponent<Text>();
    label->setText("1");
    harness_->step(0.1);
    label->setText("2");
    harness_->frame();
    EXPECT_GT(renderer_->commandsDrawn(), 0u);
    // SDL's own clipping of a scaled copy may pick the neighbouring texel row at the rectangle's
    // edge, a shade apart; what matters is that the sky is there at all.
    const ScreenImage layered = renderer_->capture();
    renderer_->setStaticLayer(false);
    const ScreenImage whole = renderer_->capture();
    renderer_->setStaticLayer(true);
    ASSERT_EQ(layered.rgb.size(), whole.rgb.size());
    int worst = 0;
    for (std::size_t i = 0; i < whole.rgb.size(); ++i)
        worst = std::max(worst, std::abs(int(layered.rgb[i]) - int(whole.rgb[i])));
    EXPECT_LE(worst, 2);
}

TEST_F(StaticLayerTest, SomethingMovingEveryFrameKeepsTheLayerBelowIt) {
    // The label lies above most of the scene in draw order.
    Text* label = find("Canvas/Label")->getComponent<Text>();
    for (int i = 0; i < 5; ++i) {
        label->setColor(i % 2 ? Color::white() : Color::bytes(255, 255, 0));
        harness_->frame();
    }
    EXPECT_GT(renderer_->commandsLayered(), 5u);
    EXPECT_GT(renderer_->commandsDrawn(), 0u);
    expectSameAsWhole("label changing");
}

TEST_F(StaticLayerTest, AVeilFadingOverTheScreenDrawsOnlyItselfAndWhatIsAboveIt) {
    // A dialog's full-screen mask with a panel on it, at the end of the draw order.
    const std::size_t screen = renderer_->commandsLayered();
    Object* veil = createUiObject(harness_->world(), "Veil", find("Canvas"));
    RectTransform::of(*veil).setAnchors({0, 0}, {1, 1});
    RectTransform::of(*veil).setSizeDelta({0, 0});
    Image* shade = veil->addComponent<Image>();
    Object* panel = createUiObject(harness_->world(), "Panel", veil);
    RectTransform::of(*panel).setSizeDelta({600, 400});
    panel->addComponent<Image>()->setColor(Color::bytes(250, 240, 200));
    // (Each comparison with a whole frame starts the layer afresh, so it comes after the fade.)
    for (int i = 1; i <= 6; ++i) {
        shade->setColor(Color{0, 0, 0, 0.1f * static_cast<float>(i)});
        harness_->frame();
    }
    // The screen below comes from the underlay: only the veil and the panel are drawn.
    EXPECT_EQ(renderer_->commandsDrawn(), 2u);
    EXPECT_GE(renderer_->commandsLayered(), screen);
    expectSameAsWhole("the veil fading");
    // The veil blends as any translucent fill: 60 % black over the background.
    const ScreenImage image = renderer_->capture();
    const std::size_t at = (120u * static_cast<std::size_t>(image.width) + 200u) * 3u;
    const float expected[] = {rendertest::kBackground.r, rendertest::kBackground.g,
                              rendertest::kBackground.b};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(image.rgb[at + k], expected[k] * 0.4f * 255.f, 2.0) << "channel " << k;

    // A change below the veil is drawn, and the fade goes on over the new screen.
    harness_->frame();
    find("Canvas/Label")->getComponent<Text>()->setText("NEW");
    for (int i = 0; i < 4; ++i) {
        shade->setColor(Color{0, 0, 0, 0.2f + 0.1f * static_cast<float>(i)});
        harness_->frame();
    }
    EXPECT_EQ(renderer_->commandsDrawn(), 2u);
    expectSameAsWhole("the veil fading over a new label");
}

// A dialog coming up and going over a screen that changes before it, or in the same frame: every
// frame is compared with a second renderer that draws each frame whole, so the layer and the
// underlay carry on from frame to frame as in play.
class DialogOverChangedScreenTest : public StaticLayerTest {
protected:
    void SetUp() override {
        StaticLayerTest::SetUp();
        // A full-screen mask with a panel that grows past three quarters of the screen, and a
        // banner drawn above it, as an advert's is.
        veil_ = createUiObject(harness_->world(), "Veil", find("Canvas"));
        RectTransform::of(*veil_).setAnchors({0, 0}, {1, 1});
        RectTransform::of(*veil_).setSizeDelta({0, 0});
        shade_ = veil_->addComponent<Image>();
        panel_ = createUiObject(harness_->world(), "Panel", veil_);
        RectTransform::of(*panel_).setAnchors({0.05f, 0.05f}, {0.95f, 0.95f});
        RectTransform::of(*panel_).setSizeDelta({0, 0});
        panel_->addComponent<Image>()->setColor(Color::bytes(250, 240, 200));
        Object* words = createUiObject(harness_->world(), "Words", panel_);
        RectTransform::of(*words).setSizeDelta({300, 80});
        words->addComponent<Text>()->setText("Shop");
        veil_->setActive(false);
        Object* banner = createUiObject(harness_->world(), "Banner", find("Canvas"));
        RectTransform::of(*banner).setAnchors({0, 0}, {1, 0});
        RectTransform::of(*banner).setPivot({0.5f, 0});
        RectTransform::of(*banner).setSizeDelta({0, 80});
        banner->addComponent<Image>()->setColor(Color::bytes(60, 60, 70));
        whole_ = enginetest::phoneRenderer(harness_->engine(), *ui_);
        whole_->setStaticLayer(false);
        harness_->step(0.1);
    }
    void TearDown() override {
        whole_.reset();
        StaticLayerTest::TearDown();
    }

    // The frame just drawn, as the layered renderer holds it, against the same frame drawn whole.
    // `levels`: how far a channel may be off (a kept picture's copy rounds its blend apart from the
    // triangles' by a level or two).
    void expectAsDrawnWhole(const std::string& when, int levels = 0) {
        const ScreenImage layered = renderer_->capture();
        const ScreenImage whole = whole_->capture();
        ASSERT_EQ(layered.rgb.size(), whole.rgb.size()) << when;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.rgb.size(); ++i)
            differ += std::abs(int(layered.rgb[i]) - int(whole.rgb[i])) > levels;
        EXPECT_EQ(differ, 0u) << when;
    }
    // The veil comes up, fading in while the panel grows, and goes; `with` changes the screen in
    // the veil's first frame. Returns the most commands any of the veil's frames drew.
    std::size_t veilUpAndDown(const std::string& what, const std::function<void()>& with) {
        std::size_t most = 0;
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8;
            shade_->setColor(Color{0, 0, 0, 0.6f * t});
            panel_->setLocalScale({0.3f + 0.7f * t, 0.3f + 0.7f * t, 1});
            if (i == 1) {
                veil_->setActive(true);
                if (with) with();
            }
            harness_->frame();
            most = std::max(most, renderer_->commandsDrawn());
            expectAsDrawnWhole(what + ", the veil's frame " + std::to_string(i));
        }
        veil_->setActive(false);
        harness_->frame();
        expectAsDrawnWhole(what + ", the veil gone");
        return most;
    }

    Object* veil_ = nullptr;
    Object* panel_ = nullptr;
    Image* shade_ = nullptr;
    std::unique_ptr<Renderer> whole_;
};

// A tinted picture at an angle, kept as a picture of its own: on the frame it first shows, the
// layered renderer holds it drawn through the triangles and the whole one, drawing again, copies
// the kept picture; while it grows the kept one is stretched, and once it holds it is sharp again.
TEST_F(DialogOverChangedScreenTest, ATurnedPictureLooksAsItsTrianglesDrawnInPlace) {
    Object* turned = createUiObject(harness_->world(), "Turned", find("Canvas"));
    RectTransform::of(*turned).setSizeDelta({300, 200});
    Image* image = turned->addComponent<Image>();
    image->setSprite(ui_->sprites().sprite("Sprites/frame"));
    image->setColor(Color{1, 0.6f, 0.3f, 0.8f});
    turned->setLocalEulerZ(33);
    harness_->frame();
    expectAsDrawnWhole("the picture's first frame", 2);
    for (int i = 1; i <= 6; ++i) {
        const float scale = 1 + 0.03f * static_cast<float>(i);
        turned->setLocalScale({scale, scale, 1});
        harness_->frame();
    }
    harness_->frame();
    harness_->frame();
    expectAsDrawnWhole("the picture grown and held");
    RectTransform::of(*turned).setAnchoredPosition({40, -25});
    harness_->frame();
    harness_->frame();
    expectAsDrawnWhole("the picture moved by whole pixels");
}

TEST_F(DialogOverChangedScreenTest, EveryFrameDrawsOnlyTheVeilAndWhatChangedBelowIt) {
    Text* label = find("Canvas/Label")->getComponent<Text>();
    Object* pivot = find("Canvas/Pivot");
    int made = 0;
    struct Case {
        const char* what;
        std::function<void()> before;  // between the last veil and this one
        std::function<void()> with;    // in the veil's first frame
    };
    const std::vector<Case> cases = {
        {"over the screen the last veil covered", nullptr, nullptr},
        {"over a box moved since the last veil",
         [&] {
             RectTransform::of(*pivot).setAnchoredPosition({-60, -120});
         },
         nullptr},
        {"with a label changing in its first frame", nullptr, [&] { label->setText("NOW"); }},
        {"over a box moved since and a label changing",
         [&] {
             RectTransform::of(*pivot).setAnchoredPosition({60, 120});
         },
         [&] { label->setText("THEN"); }},
        {"over a new object below it",
         [&] {
             Object* o =
                 createUiObject(harness_->world(), "New" + std::to_string(made++), find("Canvas"));
             o->setSiblingIndex(3);
             RectTransform::of(*o).setSizeDelta({60, 60});
             o->addComponent<Image>()->setColor(Color::bytes(90, 200, 90));
         },
         nullptr},
        {"over an object taken away below it", [&] { find("Canvas/Rotated")->setActive(false); },
         nullptr},
        {"with the underlay made in a quiet frame after a new size",
         [&] { renderer_->resize(540, 960); }, [&] { label->setText("FIRST"); }},
    };
    // The first veil makes the underlay over the screen as it is.
    veilUpAndDown("the first veil", nullptr);
    for (const Case& c : cases) {
        if (c.before) c.before();
        harness_->frame();
        harness_->frame();
        const std::size_t screen = renderer_->commandsDrawn() + renderer_->commandsLayered();
        // The veil, the panel, its words and the banner, with what changed below clipped to it:
        // never the whole screen again.
        EXPECT_LT(veilUpAndDown(c.what, c.with), screen) << c.what;
    }
    // A new size in the veil's first frame draws that frame whole, with no quiet frame before it
    // to make the underlay: the veil's second frame makes it.
    veilUpAndDown("with a new size in its first frame", [&] {
        renderer_->resize(540, 960);
        label->setText("SECOND");
    });
}

TEST_F(DialogOverChangedScreenTest, AStillFrameBringsTheUnderlayUpToDateBeforeTheNextVeil) {
    veilUpAndDown("the first veil", nullptr);
    // A box moves, and the veil comes up in the next frame, or after a still one.
    auto veilAfterMove = [&](Vec2 to, bool still, const char* what) {
        RectTransform::of(*find("Canvas/Pivot")).setAnchoredPosition(to);
        harness_->frame();
        if (still) harness_->frame();
        veil_->setActive(true);
        shade_->setColor(Color{0, 0, 0, 0.1f});
        harness_->frame();
        const std::size_t drawn = renderer_->commandsDrawn();
        expectAsDrawnWhole(what);
        veil_->setActive(false);
        harness_->step(0.1);
        return drawn;
    };
    const std::size_t straight = veilAfterMove({-60, -120}, false, "the veil right after a move");
    const std::size_t afterStill = veilAfterMove({60, 120}, true, "the veil after a still frame");
    // The still frame gave the underlay the moved box: the veil's first frame draws none of it,
    // no more than right after the move, where the box is drawn again only where it moved.
    EXPECT_LE(afterStill, straight);
}

TEST_F(DialogOverChangedScreenTest, AChangeBelowADialogStillUpReachesTheUnderlayBeforeItCloses) {
    veilUpAndDown("the first veil", nullptr);
    veil_->setActive(true);
    shade_->setColor(Color{0, 0, 0, 0.6f});
    harness_->frame();
    harness_->frame();
    const std::size_t screen = renderer_->commandsDrawn() + renderer_->commandsLayered();
    // A box moves below the dialog while it is up, and settles.
    RectTransform::of(*find("Canvas/Pivot")).setAnchoredPosition({-60, -120});
    harness_->frame();
    harness_->frame();
    expectAsDrawnWhole("the box moved below the dialog");
    // The dialog closes: its first frame starts from the screen below it, the moved box and all,
    // and draws the veil, the panel, its words and the banner.
    shade_->setColor(Color{0, 0, 0, 0.5f});
    panel_->setLocalScale({0.9f, 0.9f, 1});
    harness_->frame();
    EXPECT_LE(renderer_->commandsDrawn(), 4u) << "of " << screen;
    expectAsDrawnWhole("the dialog's first closing frame");
}

TEST_F(StaticLayerTest, AGrowingLabelIsStretchedWhileItGrowsAndDrawnSharpOnceItHolds) {
    Object* label = find("Canvas/Label");
    const std::size_t runs = renderer_->cachedTextRuns();
    for (int i = 1; i <= 12; ++i) {
        const float scale = 1.f + 0.02f * static_cast<float>(i);
        label->setLocalScale({scale, scale, 1});
        harness_->frame();
    }
    // Drawn again only when stretching would have to grow the glyphs by more than a quarter.
    EXPECT_LE(renderer_->cachedTextRuns(), runs + 2 * 2);
    EXPECT_GT(renderer_->commandsDrawn(), 0u);
    // It holds: the next frame draws it sharp, as a frame drawn whole does.
    harness_->frame();
    EXPECT_GT(renderer_->commandsDrawn(), 0u);
    harness_->frame();
    EXPECT_EQ(renderer_->commandsDrawn(), 0u);
    expectSameAsWhole("the label grown");
}

TEST_F(StaticLayerTest, ALabelReadiedAheadGrowsInFromItsRestingSizeWithoutDrawingNewSizes) {
    // As a dialog made ahead waits, at scale 0, and opens: its words are readied at the size they
    // rest at, and every size it grows through is a stretch of them.
    Object* label = find("Canvas/Label");
    label->getComponent<Text>()->setText("READY");
    label->setLocalScale({0, 0, 1});
    harness_->step(0.1);
    ui_->prepare(*label);
    harness_->step(0.1);
    const std::size_t runs = renderer_->cachedTextRuns();
    for (int i = 1; i <= 8; ++i) {
        const float scale = 0.125f * static_cast<float>(i);
        label->setLocalScale({scale, scale, 1});
        harness_->frame();
        EXPECT_EQ(renderer_->cachedTextRuns(), runs) << "at scale " << scale;
    }
    harness_->frame();
    EXPECT_EQ(renderer_->cachedTextRuns(), runs) << "held at its resting size";
    harness_->frame();
    EXPECT_EQ(renderer_->commandsDrawn(), 0u);
    expectSameAsWhole("the readied label grown in");
}

TEST_F(StaticLayerTest, LostTargetsDrawTheFrameWholeAgain) {
    renderer_->targetsLost();
    harness_->frame();
    EXPECT_EQ(renderer_->commandsLayered(), 0u);
    EXPECT_GT(renderer_->commandsDrawn(), 10u);
    harness_->step(0.1);
    EXPECT_EQ(renderer_->commandsDrawn(), 0u);
    expectSameAsWhole("after lost targets");
}

TEST_F(StaticLayerTest, ANewSizeDrawsTheFrameAgain) {
    renderer_->resize(270, 480);
    harness_->step(0.1);
    expectSameAsWhole("resized");
    EXPECT_EQ(renderer_->capture().width, 270);
}

}  // namespace
}  // namespace engine
