// The static layer: a settled frame is copied from it, and every frame, settled or changed at any
// depth, looks exactly as the same frame drawn whole.

#include <gtest/gtest.h>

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
