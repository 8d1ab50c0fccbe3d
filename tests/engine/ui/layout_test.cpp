// Layout groups and the content size fitter place children as the familiar toolkit does, and
// rerun on the next read after any change that moves their children.

#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::LayoutElement;
using engine::Object;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vec2;
using uitest::expectNear;

// A UiWorld with the helpers these tests share: item() adds a child that states its preferred size
// and centre() reads back where a group put it. No test here calls the group itself except through
// ui.layout(); reading a child's rect or position is enough to get the current placement.
class LayoutScene : public uitest::UiWorld {
public:
    // A child with preferred sizes, as its LayoutElement states them.
    RectTransform& item(Object& parent, const std::string& name, Vec2 preferred) {
        // A null parent elsewhere in these tests puts the object under the canvas; a child made
        // here belongs to the group under test.
        RectTransform& rt = make(name, &parent);
        auto* e = rt.object().addComponent<LayoutElement>();
        e->preferredWidth = preferred.x;
        e->preferredHeight = preferred.y;
        // The preferred sizes are written straight into fields, so setDirty() is what announces
        // the change.
        e->setDirty();
        return rt;
    }
    // The centre of a child in its group's space.
    Vec2 centre(RectTransform& rt) { return rt.object().localPosition().xy() + rt.rect().center(); }
};

class Layouts : public ::testing::Test, public LayoutScene {};

// Each case builds its own LayoutScene, so no children or settings carry over. The children need
// 50 + 80 + 100 plus two gaps of 10, which is 250 of the 380 units left inside the side padding.
// The spare 130 goes after, around or before them by alignment, or into their widths when
// expanding.
TEST_F(Layouts, HorizontalGroupPlacesChildrenByAlignmentAndExpansion) {
    struct Case {
        const char* what;
        TextAnchor alignment;
        bool expand;
        Vec2 first, third;  // centres
        float thirdWidth;
    };
    // With the origin at the row's centre, upper left puts A at -200 + 10 + 25 = -165 and 50 - 5 -
    // 20 = 25. Middle centre shifts it right by 130 / 2 to -100, lower right by the full 130 to
    // -35. Expanded, each child gains 130 / 3 = 43.333, so C is 143.333 wide and its centre is 190
    // - 71.667 = 118.333.
    const Case cases[] = {
        {"upper left", TextAnchor::UpperLeft, false, {-165, 25}, {10, 25}, 100},
        {"middle centre", TextAnchor::MiddleCenter, false, {-100, 0}, {75, 0}, 100},
        {"lower right", TextAnchor::LowerRight, false, {-35, -25}, {140, -25}, 100},
        {"expanded", TextAnchor::UpperLeft, true, {-143.333f, 25}, {118.333f, 25}, 143.333f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutScene t;
        // The placement lists anchor minimum, anchor maximum, pivot, position and size. Centre
        // anchors and pivot make the row span -200 to 200 and -50 to 50 in its own space.
        Object& row =
            t.make("Row", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 100}}).object();
        auto* g = row.addComponent<engine::HorizontalLayoutGroup>();
        g->setPadding({10, 10, 5, 5});
        g->setSpacing(10);
        g->setChildControlSize(true, true);
        // Only the width may expand; the height stays at the preferred 40 in every case, as the
        // last check confirms.
        g->setChildForceExpand(c.expand, false);
        g->setChildAlignment(c.alignment);
        RectTransform& a = t.item(row, "A", {50, 40});
        t.item(row, "B", {80, 40});
        RectTransform& cc = t.item(row, "C", {100, 40});
        expectNear(t.centre(a), c.first);
        expectNear(t.centre(cc), c.third);
        EXPECT_NEAR(cc.rect().width, c.thirdWidth, 1e-3);
        EXPECT_NEAR(cc.rect().height, 40, 1e-3);
    }
}

// With size control and expansion both off, the group only positions children and their own sizes
// set the spacing. The column's top is at 200, so A is centred at 200 - 25 = 175 and B at 200 - 50
// - 20 - 15 = 115.
TEST_F(Layouts, VerticalGroupWithoutSizeControlKeepsChildSizes) {
    Object& column =
        make("Column", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {300, 400}}).object();
    auto* g = column.addComponent<engine::VerticalLayoutGroup>();
    g->setChildControlSize(false, false);
    g->setChildForceExpand(false, false);
    g->setSpacing(20);
    g->setChildAlignment(TextAnchor::UpperCenter);
    RectTransform& a = make("A", &column, {{}, {}, {}, {}, {100, 50}});
    RectTransform& b = make("B", &column, {{}, {}, {}, {}, {200, 30}});
    expectNear(centre(a), {0, 175});
    expectNear(centre(b), {0, 115});
    expectNear(b.rect().size(), {200, 30});

    // Deactivating, reordering and adding children all show on the next read.
    a.object().setActive(false);
    // An inactive child takes neither room nor a gap, so B moves up to 200 - 15 = 185.
    expectNear(centre(b), {0, 185});
    a.object().setActive(true);
    b.object().setSiblingIndex(0);
    // B now comes first, which puts A at 200 - 30 - 20 - 25 = 125.
    expectNear(centre(a), {0, 125});
    RectTransform& c = make("C", &column, {{}, {}, {}, {}, {10, 10}});
    // C is added last, below B and A: 200 - 30 - 20 - 50 - 20 - 5 = 75.
    expectNear(centre(c), {0, 75});
}

// Seven cells leave the last line partly filled, so the last cell's centre shows both the wrapping
// and the fill direction. Neighbouring centres are 110 apart across and 55 apart down.
TEST_F(Layouts, GridFillsCellsFromItsStartCorner) {
    using Grid = engine::GridLayoutGroup;
    struct Case {
        const char* what;
        Grid::Corner corner;
        Grid::Constraint constraint;
        Vec2 first, last;
    };
    // Three columns put cell 6 at column 0 of the third row, 125 - 2 * 55 = 15. Starting lower
    // right reverses the order inside the block of cells, which itself stays at the board's upper
    // left: the first cell is at -150 + 2 * 110 = 70. Flexible also gives three columns, as a
    // fourth would need 430 of the 400 units. Two rows need four columns for seven cells, so cell
    // 6 is the third in row two.
    const Case cases[] = {
        {"upper left, 3 columns",
         Grid::Corner::UpperLeft,
         Grid::Constraint::FixedColumnCount,
         {-150, 125},
         {-150, 15}},
        {"lower right, 3 columns",
         Grid::Corner::LowerRight,
         Grid::Constraint::FixedColumnCount,
         {70, 15},
         {70, 125}},
        {"upper left, flexible",
         Grid::Corner::UpperLeft,
         Grid::Constraint::Flexible,
         {-150, 125},
         {-150, 15}},
        {"upper left, 2 rows",
         Grid::Corner::UpperLeft,
         Grid::Constraint::FixedRowCount,
         {-150, 125},
         {70, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutScene t;
        Object& board =
            t.make("Board", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 300}}).object();
        auto* g = board.addComponent<Grid>();
        g->setCellSize({100, 50});
        g->setSpacing({10, 5});
        g->setStartCorner(c.corner);
        g->setConstraint(c.constraint);
        g->setConstraintCount(c.constraint == Grid::Constraint::FixedRowCount ? 2 : 3);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 7; ++i) cells.push_back(&t.make("Cell" + std::to_string(i), &board));
        expectNear(t.centre(*cells.front()), c.first);
        expectNear(t.centre(*cells.back()), c.last);
        // The cell size replaces whatever size the child was made with.
        expectNear(cells[3]->rect().size(), {100, 50});
    }
}

// The group reports the preferred height of its children, and the fitter on the same object turns
// it into the object's own height. The list starts at height 0, so the heights read below come
// from the content alone.
TEST_F(Layouts, ContentSizeFitterFollowsItsContent) {
    Object& list = make("List", nullptr, {{.5f, 1}, {.5f, 1}, {.5f, 1}, {}, {300, 0}}).object();
    auto* g = list.addComponent<engine::VerticalLayoutGroup>();
    g->setPadding({0, 0, 5, 15});
    g->setSpacing(10);
    // No vertical expansion, so the expected height is just padding, children and gaps.
    g->setChildForceExpand(true, false);
    auto* fit = list.addComponent<engine::ContentSizeFitter>();
    fit->setVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    for (const char* n : {"A", "B", "C"}) item(list, n, {0, 40});
    RectTransform& rt = *list.getComponent<RectTransform>();
    EXPECT_NEAR(rt.rect().height, 5 + 40 * 3 + 20 + 15, 1e-3);
    item(list, "D", {0, 40});
    EXPECT_NEAR(rt.rect().height, 5 + 40 * 4 + 30 + 15, 1e-3);
    // Top-anchored: the list grows downwards from the canvas top.
    EXPECT_NEAR(rt.worldCorners()[1].y, 9.6f, 1e-4);

    // A label sized to its text.
    Object& label = make("Label", nullptr).object();
    auto* text = label.addComponent<engine::Text>();
    text->setFontSize(20);
    text->setText("Hello");
    label.addComponent<engine::ContentSizeFitter>()->setHorizontalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    // Five characters at font size 20 measure 50, or 10 each; the twelve of the next text give
    // 120, without the fitter being touched again.
    EXPECT_NEAR(label.getComponent<RectTransform>()->rect().width, 50, 1e-3);
    text->setText("Hello, world");
    EXPECT_NEAR(label.getComponent<RectTransform>()->rect().width, 120, 1e-3);
}

TEST_F(Layouts, NothingChangedMeansNothingIsPlacedAgain) {
    Object& row =
        make("Row", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 100}}).object();
    auto* g = row.addComponent<engine::HorizontalLayoutGroup>();
    RectTransform& a = item(row, "A", {50, 40});
    ui.layout();
    // A layout pass clears the group's dirty flag, which is what lets the next pass leave the
    // child where the tween put it.
    EXPECT_FALSE(g->dirty());
    // A tween moving a child by hand is not undone by the group until something changes it.
    a.setAnchoredPosition({0, 0});
    ui.layout();
    expectNear(a.anchoredPosition(), {0, 0});
}

}  // namespace
