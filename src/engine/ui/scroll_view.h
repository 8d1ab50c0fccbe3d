#pragma once
// A scroll view: dragging moves its content inside the viewport; on release the content keeps
// moving with inertia and springs back inside the bounds (elastic) or stops at them (clamped).
// Code may place the content directly (its anchored position) or by normalized position.
// Disabling the component stops scrolling and drags.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollView final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
    ENGINE_COMPONENT("ScrollRect", "engine.ui.ScrollRect")
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // Its own rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }

    // 0 is the left / bottom end, 1 the right / top end.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v);
    void setVerticalNormalizedPosition(float v);

    bool dragging() const { return dragging_; }
    UiEvent<Vec2> onValueChanged;  // the normalized position

    void onInitializePotentialDrag(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;

protected:
    void onDisable() override;
    void update() override;

private:
    // The content's bounds in the viewport's local space, and how far they lie outside it.
    Rect contentBounds() const;
    Rect viewRect() const;
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 p);
    Vec2 screenToViewport(Vec2 screen) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    bool havePrev_ = false;
};

}  // namespace engine
