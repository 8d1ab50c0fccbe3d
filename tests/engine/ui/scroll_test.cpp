// Scroll views: dragging moves the content, the bounds clamp or spring back, a flick carries on,
// and code places the content by normalized position.

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollView;
using engine::Vec2;

class ScrollScene : public uitest::UiWorld {
public:
    explicit ScrollScene(ScrollView::MovementType type = ScrollView::MovementType::Elastic) {
        // A 400 x 400 view on a 1000 high list: the list can move up by 600.
        RectTransform& view =
            make("View", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}});
        view.object().addComponent<engine::Image>();
        scroll = view.object().addComponent<ScrollView>();
        content = &make("Content", &view.object(), {{0, 1}, {1, 1}, {.5f, 1}, {}, {0, 1000}});
        scroll->setContent(content);
        scroll->movementType = type;
    }
    float y() const { return content->anchoredPosition().y; }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
};

// Screen y of the view's centre; the canvas is the screen at the reference resolution.
constexpr float kMid = 960;

TEST(ScrollView, DraggingMovesTheContentWithinItsBounds) {
    struct Case {
        const char* what;
        ScrollView::MovementType type;
        float dragBy;  // screen pixels up, after the drag has begun
        float low, high;
    };
    const Case cases[] = {
        {"inside the bounds", ScrollView::MovementType::Clamped, 150, 150, 150},
        {"past the top, clamped", ScrollView::MovementType::Clamped, -200, 0, 0},
        {"past the bottom, clamped", ScrollView::MovementType::Clamped, 900, 600, 600},
        {"past the top, elastic", ScrollView::MovementType::Elastic, -200, -86.3f, -86.2f},
        {"unrestricted", ScrollView::MovementType::Unrestricted, -200, -200, -200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollScene s(c.type);
        s.scroll->inertia = false;
        s.h.input().pointerMove({540, kMid});
        s.h.input().pointerDown({540, kMid});
        s.h.frame();
        s.h.input().pointerMove({540, kMid + 20});  // the drag begins here
        s.h.frame();
        s.h.input().pointerMove({540, kMid + 20 + c.dragBy});
        s.h.frame();
        EXPECT_GE(s.y(), c.low - 0.05f);
        EXPECT_LE(s.y(), c.high + 0.05f);
        s.h.input().pointerUp({540, kMid + 20 + c.dragBy});
        s.h.frame();
    }
}

TEST(ScrollView, ElasticContentSpringsBackAndAFlickCarriesOn) {
    ScrollScene s;
    s.h.drag({{540, kMid}, {540, kMid - 20}, {540, kMid - 220}});
    EXPECT_LT(s.y(), -50);
    s.h.step(1.0);
    EXPECT_NEAR(s.y(), 0, 1);

    s.h.drag({{540, kMid}, {540, kMid + 20}, {540, kMid + 60}, {540, kMid + 100}});
    float released = s.y();
    s.h.frame();
    EXPECT_GT(s.y(), released);
    s.h.step(4.0);
    EXPECT_EQ(s.scroll->velocity().y, 0);
    EXPECT_GE(s.y(), -1);
    EXPECT_LE(s.y(), 601);
}

TEST(ScrollView, DraggingFromAButtonScrollsInsteadOfClicking) {
    ScrollScene s;
    auto& row = s.make("Row", &s.content->object(), {{0, 1}, {1, 1}, {.5f, 1}, {}, {0, 100}});
    row.object().addComponent<engine::Image>();
    auto* button = row.object().addComponent<engine::Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    // The row is the list's first 100 units, at the top of the view (screen y 1060 to 1160).
    s.h.drag({{540, 1140}, {540, 1160}, {540, 1240}});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(s.y(), 50);
    s.h.step(2);
    s.content->setAnchoredPosition({0, 0});
    s.h.tapAt({540, 1140});
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, CodePlacesTheContentAndADisabledViewIgnoresDrags) {
    ScrollScene s;
    s.scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(s.y(), 600, 1e-2);
    s.scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(s.y(), 450, 1e-2);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    s.content->setAnchoredPosition({0, 0});
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1, 1e-4);

    s.scroll->setEnabled(false);
    s.h.drag({{540, kMid}, {540, kMid + 20}, {540, kMid + 120}});
    EXPECT_EQ(s.y(), 0);
}

}  // namespace
