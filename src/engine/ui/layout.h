#pragma once
// Layout groups and size fitters. A group places its active children (without ignoreLayout) on
// resolve, as the familiar toolkit does: children are anchored to the group's top left and get
// their anchored positions, and their sizes on the axes the group controls. Preferred sizes come
// from a child's LayoutElement, its own group, or its graphic (text width, sprite size).
//
// Groups rerun when their settings or rectangle change, when a child's preferred size changes,
// and when children are added, removed, reordered, activated or deactivated.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Sizes on one axis as a layout sees them.
struct LayoutSize {
    float min = 0, preferred = 0, flexible = 0;
};

// Overrides the layout sizes of its object; a negative value leaves that one alone.
class LayoutElement final : public Component {
    ENGINE_COMPONENT("LayoutElement", "engine.ui.LayoutElement")
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    // Fields are plain: call this after changing them.
    void setDirty();
};

class LayoutGroup : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p);
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a);

    // The group's own sizes from its children (what a content size fitter uses).
    virtual LayoutSize calculateSize(RectTransform::Axis axis) = 0;
    // Places the children now.
    void rebuild();
    // Settings or children changed: the next resolve places the children again.
    void setDirty();
    bool dirty() const { return dirty_; }
    // Places the children when something changed since the last placement.
    void validate();
    bool placing() const { return placing_; }

    // The children it lays out: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> layoutChildren() const;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void place(const std::vector<RectTransform*>& children) = 0;

    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float scale = 1);
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                  float scale);

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    bool placing_ = false;
    std::uint64_t placedSizeVersion_ = ~std::uint64_t{0};
};

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlSize(bool width, bool height);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpand(bool width, bool height);
    bool childScaleWidth() const { return useScale_[0]; }
    bool childScaleHeight() const { return useScale_[1]; }
    void setChildScale(bool width, bool height);
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool on);

    LayoutSize calculateSize(RectTransform::Axis axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void place(const std::vector<RectTransform*>& children) override;

private:
    void placeAlongAxis(const std::vector<RectTransform*>& children, int axis);
    LayoutSize childSize(RectTransform& child, int axis) const;
    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    ENGINE_COMPONENT("HorizontalLayoutGroup", "engine.ui.HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    ENGINE_COMPONENT("VerticalLayoutGroup", "engine.ui.VerticalLayoutGroup")
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class GridLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT("GridLayoutGroup", "engine.ui.GridLayoutGroup")
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 s);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s);
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c);
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis a);
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int n);

    LayoutSize calculateSize(RectTransform::Axis axis) override;

protected:
    void place(const std::vector<RectTransform*>& children) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Sizes its own rectangle to the minimum or preferred size of its content (its layout group,
// or its graphic).
class ContentSizeFitter final : public Component {
    ENGINE_COMPONENT("ContentSizeFitter", "engine.ui.ContentSizeFitter")
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void setHorizontalFit(Fit f);
    void setVerticalFit(Fit f);
    // Applies the fit now; resolves do it anyway.
    void apply();

private:
    friend class RectTransform;
    void applyAxis(int axis);
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

// The layout sizes of an object on an axis: a LayoutElement's overrides over its layout group's
// or graphic's sizes.
LayoutSize layoutSizeOf(Object& object, RectTransform::Axis axis);
// Something about the object's preferred size changed: the groups and fitters above it rerun.
void markLayoutForRebuild(Object& object);
// Places every group and fitter in the subtree again, now. Reads are always up to date; this is
// for code that wants the work done at a moment of its choosing.
void forceLayout(RectTransform& root);

}  // namespace engine
