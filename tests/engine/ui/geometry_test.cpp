// Rect geometry: the anchor, pivot and offset formulas, the scaler blend, conversions between
// local, world and screen space, and geometry that is right on the first read.

#include <cmath>

#include "engine/core/world.h"
#include "ui_fixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using uitest::expectNear;
using uitest::Placement;

// The panel is built by a member initializer, which runs after the base fixture is constructed, so
// make() already has a canvas to put it on.
class Geometry : public uitest::UiTest {
public:
    // A 400 x 300 panel centred on the canvas: its rectangle runs from (-200, -150) to (200, 150).
    RectTransform& panel =
        make("Panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 300}});
};

// One placement and the geometry it must produce. The local position is that of the child's pivot,
// measured from the panel's centre; the offsets run from the anchor corners to the matching
// corners of the rectangle.
struct AnchorCase {
    const char* what;
    Placement place;
    Vec2 size, local, offsetMin, offsetMax;
};

// Size is the anchor span plus the size delta. For the partial anchors the span is 0.5 * 400 = 200
// by 0.5 * 300 = 150, so a delta of 10 gives 210 x 160. The left anchor lies at -200 + 0.25 * 400
// = -100, and the anchored position of 5 puts the pivot at -95.
TEST_F(Geometry, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"centred",
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}},
         {100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"lower-left corner",
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}},
         {100, 50},
         {-200, -150},
         {0, 0},
         {100, 50}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}},
         {380, 260},
         {0, 0},
         {10, 20},
         {-10, -20}},
        {"upper-right inset",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}},
         {50, 50},
         {190, 140},
         {-60, -60},
         {-10, -10}},
        {"top strip",
         {{0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 100}},
         {400, 100},
         {0, 145},
         {0, -105},
         {0, -5}},
        {"partial anchors",
         {{.25f, 0}, {.75f, .5f}, {0, 0}, {5, 5}, {10, 10}},
         {210, 160},
         {-95, -145},
         {5, 5},
         {15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = make(c.what, &panel.object(), c.place);
        expectNear(rt.rect().size(), c.size);
        // A rectangle is expressed in its own space with the pivot as origin, so its lower-left
        // corner is minus the pivot times the size.
        expectNear(rt.rect().min(), {-c.place.pivot.x * c.size.x, -c.place.pivot.y * c.size.y});
        expectNear(rt.object().localPosition().xy(), c.local);
        expectNear(rt.offsetMin(), c.offsetMin);
        expectNear(rt.offsetMax(), c.offsetMax);
    }
}

// The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60. The
// anchored position is that of the pivot between the edges, here the middle: 10 - 20 = -10 and 20
// - 30 = -10.
TEST_F(Geometry, SettingOffsetsMovesTheEdges) {
    RectTransform& rt = make("Child", &panel.object(), {{0, 0}, {1, 1}});
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    expectNear(rt.sizeDelta(), {-40, -60});
    expectNear(rt.anchoredPosition(), {-10, -10});
    expectNear(rt.rect().size(), {360, 240});
    expectNear(rt.object().localPosition().xy(), {-10, -10});
}

// The child is anchored to the panel's upper-right corner at (200, 150), so a local position of
// (100, 50) is an anchored one of (-100, -100). The z value has no anchored counterpart and stays
// on the object.
TEST_F(Geometry, LocalAndWorldPositionsSetTheAnchoredPosition) {
    RectTransform& rt = make("Child", &panel.object(), {{1, 1}, {1, 1}, {1, 1}, {}, {50, 50}});
    rt.object().setLocalPosition({100, 50, 3});
    expectNear(rt.anchoredPosition(), {-100, -100});
    EXPECT_FLOAT_EQ(rt.object().localPosition().z, 3);

    // Canvas units / 100 are world units on the first canvas.
    rt.object().setPosition({1, 2, 0});
    expectNear(rt.object().localPosition().xy(), {100, 200});
    expectNear(rt.anchoredPosition(), {-100, 50});
    rt.setAnchoredPosition({0, 0});
    expectNear(rt.object().position(), {2, 1.5f, 0});
}

TEST_F(Geometry, ReparentingKeepsTheWorldPlacementOrTheAnchoredPosition) {
    RectTransform& other = make("Other", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 300}});
    other.object().setLocalScale({2, 2, 1});
    RectTransform& rt = make("Frame", &panel.object(), {{1, 1}, {1, 1}, {.5f, .5f}, {-50, -50}});
    const Vec3 before = rt.object().position();
    // By default the world placement is kept and the anchored position recomputed. The frame sits
    // at canvas (150, 100); measured from Other's corner and divided by its scale of 2 that is
    // (295, 480), and less the anchor at (300, 300) it becomes (-5, 180).
    rt.object().setParent(&other.object());
    expectNear(rt.object().position(), before);
    // Other's lower-left corner is at canvas (-440, -860); the frame's anchor is its upper right.
    expectNear(rt.anchoredPosition(), {(150 + 440) / 2.f - 300, (100 + 860) / 2.f - 300});

    // With false the anchored position is kept instead, so the frame moves in the world to (-5,
    // 180) from the panel's upper-right corner.
    rt.object().setParent(&panel.object(), false);
    expectNear(rt.anchoredPosition(), {(150 + 440) / 2.f - 300, (100 + 860) / 2.f - 300});
    expectNear(rt.object().localPosition().xy(), Vec2{200, 150} + rt.anchoredPosition());
}

TEST_F(Geometry, SizeWithCurrentAnchorsAndParentEdges) {
    RectTransform& rt = make("Child", &panel.object(), {{0, 0}, {1, 0}});
    // The width is asked for directly while the anchors stay stretched over the panel's 400 units,
    // so the size delta has to become 100 - 400 = -300.
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.sizeDelta().x, -300, 1e-3);
    EXPECT_NEAR(rt.rect().width, 100, 1e-3);

    rt.setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_NEAR(rt.rect().height, 40, 1e-3);
    auto corners = rt.worldCorners();
    // The top edge lies 10 below the panel's top (150), in world units.
    EXPECT_NEAR(corners[1].y, 1.40f, 1e-4);
    // 10 of inset and 40 of height below the panel's top put the lower edge at 100 canvas units,
    // which is 1.00 in the world.
    EXPECT_NEAR(corners[0].y, 1.00f, 1e-4);
}

TEST_F(Geometry, RotationAndScaleCarryIntoWorldSpace) {
    panel.object().setLocalEulerZ(90);
    panel.object().setLocalScale({2, 2, 1});
    RectTransform& rt =
        make("Child", &panel.object(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 0}});
    // The child's offset of 10 along x is doubled by the panel's scale and turned to point up: 20
    // canvas units, or 0.2 in the world.
    expectNear(rt.object().position(), {0, 0.2f, 0});
    expectNear(rt.object().inverseTransformPoint(rt.object().transformPoint({3, 4, 0})), {3, 4, 0});
    // A point 40 units right of the child's centre in its own space is 80 canvas units up.
    expectNear(rt.object().transformPoint({40, 0, 0}), {0, 1.0f, 0});
    auto corners = rt.worldCorners();
    // The child is 100 units square, so its lower-left corner is (-50, -50) from its centre and
    // (-40, -50) in the panel. Scaling gives (-80, -100), and the quarter turn maps (x, y) to (-y,
    // x), so it ends at (100, -80) canvas units.
    expectNear(corners[0], {1.0f, -0.8f, 0});
}

TEST_F(Geometry, GeometryIsRightOnTheFirstReadOfABuild) {
    Vec3 read;
    {
        // The position is read while the build scope is still open, so layout may not wait for the
        // scope to close. Dot hangs on the corner of Box, which fills the panel, so a correct
        // answer needs both parents resolved first.
        engine::World::BuildScope scope(ui.world());
        RectTransform& box = make("Box", &panel.object(), {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
        RectTransform& dot = make("Dot", &box.object(), {{1, 1}, {1, 1}, {.5f, .5f}, {}, {10, 10}});
        read = dot.object().position();
    }
    expectNear(read, {2, 1.5f, 0});

    // The parent grows; the child's world position follows at once.
    panel.setSizeDelta({600, 300});
    // No frame runs between the resize and this read. Half of the new width is 300 units, hence x
    // 3.
    expectNear(ui.world().find("Canvas/Panel/Box/Dot")->position(), {3, 1.5f, 0});
}

struct ScalerCase {
    Vec2 screen;
    float match;
    float scale;
};

// The scale is (width / 1080)^(1 - match) * (height / 1920)^match. For 2160 x 960 at 0.5 the
// ratios 2 and 0.5 cancel to 1, where a plain average would give 1.25. At 1080 x 2400 and 0.5 it
// is the square root of 1.25, about 1.118.
TEST(CanvasScalerBlend, IsTheLogSpaceBlendOfTheTwoRatios) {
    const ScalerCase cases[] = {
        {{1080, 1920}, 0.3f, 1},  {{540, 960}, 0.5f, 0.5f},       {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f}, {{1080, 2400}, 0.5f, 1.11803f}, {{1440, 1920}, 0.25f, 1.24081f},
        {{2160, 960}, 0.5f, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::CanvasScaler::scaleFactor(c.screen, {1080, 1920}, c.match), c.scale,
                    1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(Geometry, CanvasFillsTheScreenAndTheCameraSeesIt) {
    scaler->setMatchWidthOrHeight(0);
    setScreen({1080, 2400});
    auto& canvasRect = RectTransform::of(*canvas);
    expectNear(canvasRect.rect().size(), {1080, 2400});
    expectNear(canvas->localScale(), {0.01f, 0.01f, 0.01f}, 1e-6f);

    engine::Camera cam = ui.camera();
    // The orthographic size is half the view's height: 2400 canvas units are 24 world units, so
    // 12.
    EXPECT_NEAR(cam.orthographicSize(), 12, 1e-4);
    expectNear(cam.screenToWorld({540, 1200}), {0, 0, 0});
    expectNear(cam.screenToWorld({1080, 2400}, 50), {5.4f, 12, -50});
    expectNear(cam.worldToScreen({-5.4f, -12, 0}), {0, 0});

    // Half the pixels, matching the height: the canvas keeps 1920 units of height.
    scaler->setMatchWidthOrHeight(1);
    setScreen({540, 960});
    expectNear(canvasRect.rect().size(), {1080, 1920});
    // The camera is fetched again because cam is a copy made for the earlier screen.
    expectNear(ui.camera().screenToWorld({540, 960}), {5.4f, 9.6f, 0});
    RectTransform& corner = make("Corner", nullptr, {{1, 1}, {1, 1}, {1, 1}, {}, {100, 100}});
    // The screen point is the rectangle's centre, not its pivot, which lies on the screen corner.
    // At a scale of 0.5 the 100 units cover 50 pixels, so the centre is 25 in from (540, 960).
    expectNear(ui.screenPointOf(corner.object()), {515, 935});
}

TEST_F(Geometry, AnchoredWidgetsStayInsideTheCanvasAtEveryAspectRatio) {
    // The games' rule: match the width up to 9:16, the height beyond.
    struct Widget {
        const char* name;
        Placement place;
    };
    const Widget widgets[] = {
        {"TopLeft", {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 120}}},
        {"TopRight", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 120}}},
        {"BottomLeft", {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {300, 120}}},
        {"BottomRight", {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {300, 120}}},
        {"Header", {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {-40, 200}}},
        {"Board", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {1000, 1000}}},
    };
    // The widgets are placed once, before the loop, so each new screen size has to lay out the
    // existing ones again.
    for (const auto& w : widgets) make(w.name, nullptr, w.place);

    const Vec2 screens[] = {{720, 1800}, {864, 1536}, {1080, 1920}, {1080, 1620}, {1200, 1500}};
    for (Vec2 screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // 0.5625 is 9 / 16. Whichever side is matched, the canvas is never smaller than 1080 x
        // 1920: at 720 x 1800 it is 1080 x 2700, and at 1200 x 1500 it is 1536 x 1920. That is why
        // a 1000-unit board fits on each of these screens.
        scaler->setMatchWidthOrHeight(screen.x / screen.y <= 0.5625f ? 0.f : 1.f);
        setScreen(screen);
        Rect view = ui.camera().worldView();
        for (const auto& w : widgets) {
            SCOPED_TRACE(w.name);
            for (Vec3 c : RectTransform::of(*ui.world().find(std::string("Canvas/") + w.name))
                              .worldCorners()) {
                // Corners and view are both in world units, and the small margin absorbs rounding
                // for widgets that touch an edge, such as the header at the top.
                EXPECT_GE(c.x, view.xMin() - 1e-4f);
                EXPECT_LE(c.x, view.xMax() + 1e-4f);
                EXPECT_GE(c.y, view.yMin() - 1e-4f);
                EXPECT_LE(c.y, view.yMax() + 1e-4f);
            }
        }
    }
}

}  // namespace
