// The rounded backgrounds: the moving-letters box's margins and minimum size, the rounded panel's
// corner radius, and the rounded rectangle's mesh staying inside its box.

#include "search/rounded_rectangle.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace {

TEST(RoundedRectangleTest, TheMovingLettersBoxKeepsItsMarginAndMinimum) {
    const UIMovingCharBg box;
    const struct {
        float halfWidth, halfHeight;
        float W, H;
    } cases[] = {
        {30, 20, 40, 30},  // 60 wide text: 80 wide
        {40, 20, 60, 30},  // 80 wide text: 120 wide
        {100, 45, 120, 45},
    };
    for (const auto& c : cases) {
        const search::RoundedSize size = box.measure(c.halfWidth, c.halfHeight);
        EXPECT_FLOAT_EQ(size.W, c.W) << c.halfWidth;
        EXPECT_FLOAT_EQ(size.H, c.H) << c.halfHeight;
        EXPECT_FLOAT_EQ(size.r, 30);
    }
    const UIRadiusRectangle panel;
    EXPECT_FLOAT_EQ(panel.measure(100, 50).r, 10);
}

TEST(RoundedRectangleTest, TheMeshFillsTheBoxAndNothingBeyond) {
    engine::World world;
    engine::Object* o = engine::createUiObject(world, "Panel");
    engine::RectTransform::of(*o).setSizeDelta({200, 100});
    o->addComponent<engine::Image>()->setColor(engine::Color::bytes(10, 20, 30));
    auto* panel = o->addComponent<UIRadiusRectangle>();
    engine::Mesh mesh;
    panel->ModifyMesh(mesh);
    // Three rectangles and four fans of a centre, a start and 30 rim points.
    EXPECT_EQ(mesh.vertices.size(), 3u * 4 + 4u * 32);
    EXPECT_EQ(mesh.indices.size(), 3u * (6 + 4 * 29 + 2));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const engine::UiVertex& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        EXPECT_EQ(v.color, engine::Color::bytes(10, 20, 30));
        // No vertex is outside the rounded corners (radius 10 around (90, 40) and its mirrors).
        const float dx = std::abs(v.position.x) - 90, dy = std::abs(v.position.y) - 40;
        if (dx > 0 && dy > 0) {
            EXPECT_LE(dx * dx + dy * dy, 100.5f);
        }
    }
    EXPECT_NEAR(minX, -100, 1e-3);
    EXPECT_NEAR(maxX, 100, 1e-3);
    EXPECT_NEAR(minY, -50, 1e-3);
    EXPECT_NEAR(maxY, 50, 1e-3);
    EXPECT_EQ(panel->lineMesh.vertices.size(), mesh.vertices.size());
}

}  // namespace
