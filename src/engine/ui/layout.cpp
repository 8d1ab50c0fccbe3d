/*
 * Sizes and positions the children of layout groups, and resizes objects that fit their content. A
 * change marks the group dirty and passes up through the parent groups; validate() later rebuilds
 * a group that is dirty or whose own size has changed. A rebuild gathers the participating
 * children and place() arranges them, using sizes from layoutSizeOf, which asks nested groups in
 * turn. While placing_ is set, dirty marks and further rebuilds of that group are ignored, so
 * moving its children cannot start it again.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float axisOf(Vec3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

LayoutGroup* enabledGroup(const Object& o) {
    auto* g = o.getComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

}  // namespace

// --- layout sizes ----------------------------------------------------------------------------

LayoutSize layoutSizeOf(Object& object, RectTransform::Axis axis) {
    const int a = static_cast<int>(axis);
    LayoutSize s{0, 0, 0};
    // An enabled group speaks for the object, and its graphics are not asked. Without one, the
    // largest wish among the enabled graphics counts, and an unset -1 loses to the starting 0.
    if (LayoutGroup* g = enabledGroup(object)) {
        s = g->calculateSize(axis);
    } else {
        for (Graphic* gr : object.getComponents<Graphic>()) {
            if (!gr->enabled()) continue;
            float p = a == 0 ? gr->preferredWidth() : gr->preferredHeight();
            s.preferred = std::max(s.preferred, p);
        }
    }
    // The element overrides each value separately, a negative one meaning unset. With a minimum of
    // 50 and a graphic that prefers 30, the last step raises the preferred size to 50.
    if (auto* e = object.getComponent<LayoutElement>(); e && e->enabled()) {
        float mn = a == 0 ? e->minWidth : e->minHeight;
        float pr = a == 0 ? e->preferredWidth : e->preferredHeight;
        float fl = a == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    s.preferred = std::max(s.min, s.preferred);
    return s;
}

// Marks the object itself, then climbs through ancestors that have an enabled group or a fitter,
// since their sizes may depend on it. The first ancestor with neither ends the climb, even if
// there are groups further up.
void markLayoutForRebuild(Object& object) {
    auto touch = [](Object& o) {
        if (LayoutGroup* g = enabledGroup(o)) g->setDirty();
        if (auto* f = o.getComponent<ContentSizeFitter>(); f && f->enabled())
            if (auto* rt = o.getComponent<RectTransform>()) rt->markStale();
    };
    touch(object);
    for (Object* p = object.parent(); p; p = p->parent()) {
        bool group = enabledGroup(*p) != nullptr;
        bool fitter = p->getComponent<ContentSizeFitter>() != nullptr;
        if (!group && !fitter) break;
        touch(*p);
    }
}

void LayoutElement::setDirty() {
    markLayoutForRebuild(object());
}

// --- group -----------------------------------------------------------------------------------

void LayoutGroup::setPadding(Padding p) {
    padding_ = p;
    setDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor a) {
    alignment_ = a;
    setDirty();
}

void LayoutGroup::onEnable() {
    setDirty();
}

void LayoutGroup::onDisable() {
    // The parent is marked rather than this group, which no longer counts in the layout. The
    // children keep their last positions.
    if (Object* p = object().parent()) markLayoutForRebuild(*p);
}

// Climbs by recursion through directly nested enabled groups. A parent that is busy placing stops
// the climb there, because its own call returns at once.
void LayoutGroup::setDirty() {
    if (placing_) return;
    dirty_ = true;
    if (auto* rt = object().getComponent<RectTransform>()) rt->markStale();
    if (Object* p = object().parent())
        if (LayoutGroup* g = enabledGroup(*p)) g->setDirty();
}

// Returns the participating children in sibling order. Sizing and placing both rely on this
// filter, so a child that is inactive, being destroyed or ignored takes neither space nor spacing.
std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (std::size_t i = 0, n = object().childCount(); i < n; ++i) {
        Object* c = object().child(i);
        if (!c->activeInHierarchy() || c->destroying()) continue;
        auto* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = c->getComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::validate() {
    if (placing_) return;
    auto* rt = object().getComponent<RectTransform>();
    if (!rt) return;
    // Besides the dirty flag, a new size version of the group's own rectangle calls for a new
    // placing, since alignment and stretching depend on it.
    if (!dirty_ && rt->sizeVersion() == placedSizeVersion_) return;
    rebuild();
}

void LayoutGroup::rebuild() {
    auto* rt = object().getComponent<RectTransform>();
    if (!rt || placing_) return;
    placing_ = true;
    place(layoutChildren());
    dirty_ = false;
    // Read after placing, so a version change during the placing counts as handled and does not
    // cause another rebuild.
    placedSizeVersion_ = rt->sizeVersion();
    placing_ = false;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    // The anchors form a 3x3 grid numbered row by row: value 5 is column 2, row 1, giving 1 on x
    // and 0.5 on y.
    int a = static_cast<int>(alignment_);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Distance from the left or top edge to the content. With 300 available, 200 required and padding
// of 10 on both sides, the surplus is 80, so centring starts at 10 + 40 = 50. Content that is too
// large makes the surplus negative and, when centred, spills over both ends.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    auto* rt = object().getComponent<RectTransform>();
    float available = rt ? axisOf(rt->rect().size(), axis) : 0;
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

// Keeps the child's own size and only moves it, for axes the group does not control.
void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float scale) {
    setChildAlongAxis(child, axis, pos, axisOf(child.sizeDelta(), axis), scale);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scale) {
    // Anchored to the parent's upper left corner, so `pos` counts from the left or from the top.
    // The y axis points up, hence the minus signs: pos 10, size 40 and pivot 0.5 give y = -30. The
    // size and position on the other axis are read and written back unchanged.
    child.setAnchors({0, 1}, {0, 1});
    Vec2 d = child.sizeDelta();
    setAxis(d, axis, size);
    child.setSizeDelta(d);
    Vec2 p = child.anchoredPosition();
    Vec2 pivot = child.pivot();
    if (axis == 0)
        p.x = pos + size * pivot.x * scale;
    else
        p.y = -pos - size * (1 - pivot.y) * scale;
    child.setAnchoredPosition(p);
}

// --- horizontal and vertical -----------------------------------------------------------------

void LinearLayoutGroup::setSpacing(float s) {
    spacing_ = s;
    setDirty();
}

void LinearLayoutGroup::setChildControlSize(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    setDirty();
}

void LinearLayoutGroup::setChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    setDirty();
}

void LinearLayoutGroup::setChildScale(bool width, bool height) {
    useScale_[0] = width;
    useScale_[1] = height;
    setDirty();
}

void LinearLayoutGroup::setReverseArrangement(bool on) {
    reverse_ = on;
    setDirty();
}

LayoutSize LinearLayoutGroup::childSize(RectTransform& child, int axis) const {
    LayoutSize s;
    // An uncontrolled child offers its current size as both minimum and preferred, so it can't be
    // squeezed. Force expand still gives it a flexible share of at least 1, which widens its cell
    // and not the child.
    if (!control_[axis]) {
        s.min = s.preferred = axisOf(child.sizeDelta(), axis);
        s.flexible = 0;
    } else {
        s = layoutSizeOf(child.object(), static_cast<RectTransform::Axis>(axis));
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutSize LinearLayoutGroup::calculateSize(RectTransform::Axis ax) {
    const int axis = static_cast<int>(ax);
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    // True across the group's direction: the width of a vertical group or the height of a
    // horizontal one. There the largest child decides; along the direction the sizes add up.
    const bool alongOther = vertical_ ^ (axis == 1);
    LayoutSize total{combinedPadding, combinedPadding, 0};
    auto children = layoutChildren();
    for (RectTransform* c : children) {
        LayoutSize s = childSize(*c, axis);
        if (useScale_[axis]) {
            float k = axisOf(c->object().localScale(), axis);
            s.min *= k;
            s.preferred *= k;
            s.flexible *= k;
        }
        if (alongOther) {
            total.min = std::max(s.min + combinedPadding, total.min);
            total.preferred = std::max(s.preferred + combinedPadding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop adds one spacing too many. Three children of 50 with spacing 10 and padding 20 give
    // 20 + 3 * 60 - 10 = 190. An empty group has added none and is left with its padding.
    if (!alongOther && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::place(const std::vector<RectTransform*>& children) {
    // Widths come first because a height can depend on them, as with a nested grid that derives
    // its rows from its current width.
    placeAlongAxis(children, 0);
    placeAlongAxis(children, 1);
}

void LinearLayoutGroup::placeAlongAxis(const std::vector<RectTransform*>& children, int axis) {
    auto* rt = object().getComponent<RectTransform>();
    const float size = axisOf(rt->rect().size(), axis);
    const bool alongOther = vertical_ ^ (axis == 1);
    const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    const float align = alignmentOnAxis(axis);

    // Across the direction each child is fitted alone: a flexible one takes the inner size,
    // another its preferred size up to that limit, but neither goes below its minimum. With 80
    // inside, a minimum of 100 and a preferred size of 120, the result is 100.
    if (alongOther) {
        for (RectTransform* c : children) {
            LayoutSize s = childSize(*c, axis);
            float scale = useScale_[axis] ? axisOf(c->object().localScale(), axis) : 1.f;
            // Not std::clamp: a minimum above the group's size would put its bounds the wrong way
            // round.
            float required =
                std::max(s.min, std::min(innerSize, s.flexible > 0 ? size : s.preferred));
            float start = startOffset(axis, required * scale);
            if (control_[axis]) {
                setChildAlongAxis(*c, axis, start, required, scale);
            } else {
                // The child keeps its size and is shifted within its cell by the alignment: 40 in
                // a cell of 100, centred, moves by 30.
                float offsetInCell = (required - axisOf(c->sizeDelta(), axis)) * align;
                setChildAlongAxis(*c, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    LayoutSize total = calculateSize(static_cast<RectTransform::Axis>(axis));
    float pos = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    // Spare space either shifts the whole row by the alignment or, if a child is flexible, is
    // shared out by weight. A surplus of 100 with weights 1 and 3 gives a multiplier of 25, so
    // they grow by 25 and 75.
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = startOffset(axis, total.preferred - (axis == 0 ? padding().horizontal()
                                                                 : padding().vertical()));
        else if (total.flexible > 0)
            itemFlexibleMultiplier = surplus / total.flexible;
    }
    // Share of the way from minimum to preferred that the space allows: totals of 100 and 200 in a
    // size of 150 give 0.5 for each child. Equal totals leave it at 0 and avoid a division by
    // zero.
    float minMaxLerp = 0;
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);

    const std::size_t n = children.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Reversing changes only which child comes next; positions still run from the left or top.
        RectTransform* c = children[reverse_ ? n - 1 - k : k];
        LayoutSize s = childSize(*c, axis);
        float scale = useScale_[axis] ? axisOf(c->object().localScale(), axis) : 1.f;
        float childSize =
            lerp(s.min, s.preferred, minMaxLerp) + s.flexible * itemFlexibleMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(*c, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - axisOf(c->sizeDelta(), axis)) * align;
            setChildAlongAxis(*c, axis, pos + offsetInCell, scale);
        }
        // The step uses the scaled size, while the size set on the child is unscaled.
        pos += childSize * scale + spacing_;
    }
}

// --- grid ------------------------------------------------------------------------------------

void GridLayoutGroup::setCellSize(Vec2 s) {
    cellSize_ = s;
    setDirty();
}

void GridLayoutGroup::setSpacing(Vec2 s) {
    spacing_ = s;
    setDirty();
}

void GridLayoutGroup::setStartCorner(Corner c) {
    startCorner_ = c;
    setDirty();
}

void GridLayoutGroup::setStartAxis(StartAxis a) {
    startAxis_ = a;
    setDirty();
}

void GridLayoutGroup::setConstraint(Constraint c) {
    constraint_ = c;
    setDirty();
}

void GridLayoutGroup::setConstraintCount(int n) {
    // Kept at 1 or more because it is used as a divisor.
    constraintCount_ = std::max(1, n);
    setDirty();
}

LayoutSize GridLayoutGroup::calculateSize(RectTransform::Axis ax) {
    const int n = static_cast<int>(layoutChildren().size());
    const Padding pad = padding();
    if (ax == RectTransform::Axis::Horizontal) {
        int minColumns = 0, preferredColumns = 0;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns =
                int(std::ceil(float(n) / float(constraintCount_) - 0.001f));
        } else {
            // Without a constraint one column is enough, but a roughly square grid is preferred:
            // 10 children ask for ceil(3.16) = 4 columns.
            minColumns = 1;
            preferredColumns = int(std::ceil(std::sqrt(float(n))));
        }
        return {
            pad.horizontal() + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
            pad.horizontal() + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x,
            0};
    }
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        // The small subtraction keeps a float quotient just above a whole number from adding a
        // row; 7 children in 3 columns still give 3.
        minRows = int(std::ceil(float(n) / float(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Rows follow from the width the rectangle has now, so that width must be settled before
        // the height is asked for. A width of 320 with cells of 100 and spacing 10 holds 330 / 110
        // = 3 columns; the added 0.001 keeps an exact fit from rounding down.
        auto* rt = object().getComponent<RectTransform>();
        float width = rt ? rt->rect().width : 0;
        int cellCountX =
            std::max(1, int(std::floor((width - pad.horizontal() + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
        minRows = int(std::ceil(float(n) / float(cellCountX)));
    }
    float space = pad.vertical() + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    return {space, space, 0};
}

void GridLayoutGroup::place(const std::vector<RectTransform*>& children) {
    auto* rt = object().getComponent<RectTransform>();
    const Rect r = rt->rect();
    const Padding pad = padding();
    const int n = static_cast<int>(children.size());

    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell plus spacing of zero or less would break the division, so the count is treated as
        // unlimited and reduced to the number of children further down.
        cellCountX =
            cellSize_.x + spacing_.x <= 0
                ? INT_MAX
                : std::max(1, int(std::floor((r.width - pad.horizontal() + spacing_.x + 0.001f) /
                                             (cellSize_.x + spacing_.x))));
        cellCountY =
            cellSize_.y + spacing_.y <= 0
                ? INT_MAX
                : std::max(1, int(std::floor((r.height - pad.vertical() + spacing_.y + 0.001f) /
                                             (cellSize_.y + spacing_.y))));
    }

    // The corner number holds two choices: an odd value starts from the right, and 2 or more
    // starts from the bottom.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // The actual counts cover only the cells in use, so alignment moves the filled block and not
    // the empty room. Five children with room for 4 columns and 10 rows use 4 by 2.
    if (startAxis_ == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1,
                             std::max(1, int(std::ceil(float(n) / float(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1,
                             std::max(1, int(std::ceil(float(n) / float(cellsPerMainAxis)))));
    }
    Vec2 required{float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                  float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y};
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};

    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis_ == StartAxis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrored within the used block. With 4 columns, child 5 falls in column 1 of row 1 and
        // moves to column 4 - 1 - 1 = 2 when starting from the right.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform& c = *children[static_cast<std::size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * float(posX), cellSize_.x, 1);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * float(posY), cellSize_.y, 1);
    }
}

// --- content size fitter ---------------------------------------------------------------------

void ContentSizeFitter::setHorizontalFit(Fit f) {
    fit_[0] = f;
    if (auto* rt = object().getComponent<RectTransform>()) rt->markStale();
}

void ContentSizeFitter::setVerticalFit(Fit f) {
    fit_[1] = f;
    if (auto* rt = object().getComponent<RectTransform>()) rt->markStale();
}

void ContentSizeFitter::apply() {
    // The width is applied before the height is measured, since the content's height may depend on
    // it.
    applyAxis(0);
    applyAxis(1);
}

void ContentSizeFitter::applyAxis(int axis) {
    if (fit_[axis] == Fit::Unconstrained) return;
    auto ax = static_cast<RectTransform::Axis>(axis);
    LayoutSize s = layoutSizeOf(object(), ax);
    // Both choices include a LayoutElement on the same object, as layoutSizeOf has already applied
    // it.
    float size = fit_[axis] == Fit::MinSize ? s.min : s.preferred;
    RectTransform::of(object()).setSizeWithCurrentAnchors(ax, size);
}

}  // namespace engine
