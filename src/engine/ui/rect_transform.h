#pragma once
// The rectangle of a UI object: anchors in the parent's rectangle, a pivot, an anchored position
// and a size delta, with the familiar formulas between them. It drives its object's local
// position, and resolves on read: any position or rectangle read right after a change (or a
// build) is already right, layout groups and content size fitters included.
//
//   rect size       = (anchorMax - anchorMin) * parent size + sizeDelta
//   localPosition   = parent min + parent size * lerp(anchorMin, anchorMax, pivot) +
//   anchoredPosition offsetMin / Max = anchoredPosition - sizeDelta * pivot / + sizeDelta * (1 -
//   pivot)
//
// An object whose parent has no rectangle is placed as if in a zero rectangle at the origin.

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component, private TransformDriver {
    ENGINE_COMPONENT("RectTransform", "engine.ui.RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    ~RectTransform() override;

    // The rectangle of an object, added when it has none. Prefer it (or createUiObject) to
    // addComponent: it drives the object at once, even while a build holds awake back.
    static RectTransform& of(Object& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec3 anchoredPosition3D() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 offsetMin() const {
        return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
    }
    Vec2 offsetMax() const;

    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    // The rectangle moves with the pivot: the anchored position is kept, as scripts expect.
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setAnchoredPosition3D(Vec3 v);
    void setSizeDelta(Vec2 v);
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Makes the rectangle `size` long on the axis without touching the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, `size` long.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own local space: x = -pivot.x * width, y = -pivot.y * height.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The rectangle of the parent this one is placed in.
    Rect parentRect() const;
    // Lower left, upper left, upper right, lower right, in world space.
    std::array<Vec3, 4> worldCorners() const;
    // Whether a world point on the canvas plane lies inside (the rotation and scale respected).
    bool containsWorldPoint(Vec3 world) const;

    // The parent's rectangle, or null.
    RectTransform* parentRectTransform() const;
    // Grows with every change of the resolved size, so caches (meshes, text) can tell.
    std::uint64_t sizeVersion() const;

    // Geometry of this object and its descendants must be worked out again.
    void markStale();
    // Resolves now; reads do it anyway.
    void resolve();
    bool stale() const { return stale_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bind();
    void resolveTransform() override { resolve(); }
    void localPositionAssigned() override;
    void parentChanged() override;
    void childrenChanged() override;
    // A change of the inputs; sizeChange tells the parent's layout group too.
    void changed(bool sizeChange = false);
    void computeRect(const Rect& parent);
    void markStaleBelow();
    friend class Ui;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};

    // Resolved state.
    Rect rect_{};
    std::uint64_t sizeVersion_ = 0;
    bool stale_ = true;
    bool staleBelow_ = false;  // some descendant may be stale
    bool resolving_ = false;
    bool bound_ = false;
    Object* cachedParent_ = nullptr;
    Handle<RectTransform> parentRect_;
};

}  // namespace engine
