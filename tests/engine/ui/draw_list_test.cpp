// The draw list: canvases by sorting order then hierarchy, vertices in screen pixels with the
// canvas groups' alpha, masks as clip rectangles, and labels as text commands.

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Image;
using engine::Rect;
using uitest::expectNear;

// Popup is created between Back and Front but lies on a canvas of order 5, so it is drawn last.
// Back and Front share a canvas and keep the order they were made in.
TEST(DrawList, FollowsSortingOrderThenHierarchy) {
    uitest::UiWorld w;
    w.make("Back", nullptr).object().addComponent<Image>();
    engine::Object* top = w.ui.world().createObject("Top");
    top->addComponent<engine::Canvas>()->setSortingOrder(5);
    auto* popup = w.make("Popup", top).object().addComponent<Image>();
    w.make("Front", nullptr).object().addComponent<Image>();

    DrawList list;
    w.ui.buildDrawList(list);
    std::vector<std::string> order;
    for (const auto& c : list.commands) order.push_back(c.source->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Front", "Popup"}));

    top->getComponent<engine::Canvas>()->setSortingOrder(-1);
    // Building into the same list replaces its contents; if commands were appended, Back would
    // still be at the front.
    w.ui.buildDrawList(list);
    EXPECT_EQ(list.commands.front().source, &popup->object());
}

TEST(DrawList, CarriesScreenPositionsAlphaAndClipping) {
    uitest::UiWorld w;
    // A 200 x 100 mask at the screen's centre, hiding its own picture; a half-transparent group.
    auto& maskRect = w.make("Mask", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {200, 100}});
    maskRect.object().addComponent<Image>();
    maskRect.object().addComponent<engine::Mask>()->setShowMaskGraphic(false);
    maskRect.object().addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
    // Anchored with its pivot at the mask's lower-left corner, so both rectangles start at the
    // same screen point.
    auto& inner = w.make("Inner", &maskRect.object(), {{0, 0}, {0, 0}, {0, 0}, {}, {50, 50}});
    inner.object().addComponent<Image>()->setColor({1, 0, 0, 0.8f});
    auto* label = w.make("Label", nullptr).object().addComponent<engine::Text>();
    label->setText("Hi");

    DrawList list;
    w.ui.buildDrawList(list);
    // One command for Inner and one for the label. The mask's hidden picture makes no command but
    // still clips its children. Stopping here on a mismatch protects the indexing below.
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& img = list.commands[0];
    EXPECT_EQ(img.source, &inner.object());
    ASSERT_TRUE(img.clipped);
    // The screen is 1080 x 1920, so the mask starts at 540 - 100 = 440 and 960 - 50 = 910.
    EXPECT_EQ(img.clip, (Rect{440, 910, 200, 100}));
    ASSERT_EQ(img.vertexCount, 4u);
    expectNear(list.vertices[img.firstVertex].position, {440, 910});
    expectNear(list.vertices[img.firstVertex + 2].position, {490, 960});
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(list.vertices[img.firstVertex].color.a, 0.4f, 1e-5);
    EXPECT_EQ(img.indexCount, 6u);

    const DrawCommand& text = list.commands[1];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    // The label is outside the mask's branch of the hierarchy, so no clip rectangle applies to it.
    EXPECT_FALSE(text.clipped);
    EXPECT_NEAR(text.pixelScale, 1, 1e-5);
    expectNear(text.toScreen.apply({0, 0, 0}).xy(), {540, 960});
    ASSERT_EQ(text.text->lines.size(), 1u);

    // At half the pixels everything halves, fonts included.
    w.setScreen({540, 960});
    w.ui.buildDrawList(list);
    EXPECT_NEAR(list.commands[1].pixelScale, 0.5f, 1e-5);
    EXPECT_EQ(list.commands[0].clip, (Rect{220, 455, 100, 50}));
}

// Tints the upper vertices of whatever it is on: the shape of a top-to-bottom gradient.
class TopTint final : public engine::MeshEffect {
    ENGINE_COMPONENT("TopTint", "uitest.TopTint")
public:
    // Finds the highest y first, then multiplies the colour of the vertices lying on it. Exact
    // comparison works because top is a copy of one of those same values. The tint keeps red and
    // alpha and removes green and blue, so green turns black. An empty mesh passes through
    // unchanged.
    void modifyMesh(engine::Mesh& mesh) override {
        float top = -1e9f;
        for (const auto& v : mesh.vertices) top = std::max(top, v.position.y);
        for (auto& v : mesh.vertices)
            if (v.position.y == top) v.color = v.color * engine::Color{1, 0, 0, 1};
    }
};

TEST(DrawList, MeshEffectsColourTextPerCharacter) {
    uitest::UiWorld w;
    auto* label = w.make("Label", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 100}})
                      .object()
                      .addComponent<engine::Text>();
    label->setFontSize(20);
    label->setText("ab<color=#00ff00>cd</color>");
    DrawList list;
    w.ui.buildDrawList(list);
    // Plain text is sent without vertices; they appear only once a mesh effect needs something to
    // modify.
    EXPECT_EQ(list.commands.at(0).vertexCount, 0u);

    label->object().addComponent<TopTint>();
    w.ui.buildDrawList(list);
    const DrawCommand& cmd = list.commands.at(0);
    // Four vertices for each of the four visible characters; the colour tags produce none.
    ASSERT_EQ(cmd.vertexCount, 4u * 4);
    const auto& runs = cmd.text->lines.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    // Runs count quads from the start of the line: "ab" takes quads 0 and 1, so the green run
    // begins at 2.
    EXPECT_EQ(runs[1].firstQuad, 2u);
    EXPECT_EQ(runs[1].quadCount, 2u);
    // The third character: first of the green run, its upper corners tinted to black.
    const auto* v = &list.vertices[cmd.firstVertex + 4 * 2];
    // Corner 0 is at the bottom and corner 1 at the top, so only the second is tinted. In texture
    // coordinates the bottom is 1 and the top 0.
    EXPECT_EQ(v[0].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(v[1].color, (engine::Color{0, 0, 0, 1}));
    expectNear(v[0].uv, {0, 1});
    expectNear(v[2].uv, {0.5f, 0});
    // The character is 10 units wide at font size 20, matching the 0.5 its texture coordinates
    // span.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 10, 1e-3);
}

}  // namespace
