// The static layer: a settled frame is copied from it, and every frame, settled or changed at any
// depth, looks exactly as the same frame drawn whole.

#include <gtest/gtest.h>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
