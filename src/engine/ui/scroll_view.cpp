/*
 * Moves a content rectangle behind a viewport by dragging, coasting and springing back. The drag
 * handlers place the content from where the drag began, while update measures its speed; after
 * release that same velocity_ carries it on. calculateOffset is the shared test of the limits,
 * returning the shift that would bring the content back, and the movement type decides whether
 * that shift is applied at once, softened or eased in over time. Bounds are compared in the
 * viewport's local space.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& axisRef(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Stays below viewSize however far the drag goes: 100 past the edge of a view of 200 gives (1
    // - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards the target (the familiar smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any step, so a long frame cannot make the
    // spring blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target lands on it, and the speed becomes zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollView::viewport() const {
    // Without a viewport of its own the view is this object's rectangle.
    if (RectTransform* v = viewport_.get()) return v;
    return object().getComponent<RectTransform>();
}

Rect ScrollView::viewRect() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollView::contentBounds() const {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!v || !c) return {};
    Affine toView = v->object().worldToLocal();
    // Starting inside out lets the first corner set both ends. All four corners are needed, as
    // rotated content has its extremes at different ones.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (const Vec3& w : c->worldCorners()) {
        Vec2 p = toView.apply(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect b = Rect::fromMinMax(lo, hi);
    // Content smaller than the view acts as if as large, grown about its pivot.
    Rect view = viewRect();
    Vec2 pivot = c->pivot();
    // Content 300 wide at x 0 in a view of 400, with pivot 0.5, becomes -50 to 350. Being exactly
    // as wide as the view, it has a single resting position.
    float excessX = view.width - b.width, excessY = view.height - b.height;
    if (excessX > 0) {
        b.x -= excessX * pivot.x;
        b.width = view.width;
    }
    if (excessY > 0) {
        b.y -= excessY * pivot.y;
        b.height = view.height;
    }
    return b;
}

Vec2 ScrollView::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = viewRect();
    Rect b = contentBounds();
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right. With
        // the view from -200 to 200 and content from -150 to 450, minOffset is -50, the shift that
        // closes the gap. The tolerance keeps rounding from counting as a gap.
        float minOffset = view.xMin() - (b.xMin() + delta.x);
        float maxOffset = view.xMax() - (b.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.yMin() - (b.yMin() + delta.y);
        float maxOffset = view.yMax() - (b.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollView::setContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    c->setAnchoredPosition(p);
}

Vec2 ScrollView::screenToViewport(Vec2 screen) const {
    RectTransform* v = viewport();
    Ui* ui = Ui::of(world());
    if (!v || !ui) return screen;
    return v->object().inverseTransformPoint(ui->camera().screenToWorld(screen)).xy();
}

Vec2 ScrollView::normalizedPosition() {
    Rect view = viewRect();
    Rect b = contentBounds();
    Vec2 out;
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        if (contentSize <= viewSize + 0.0001f) return viewMin > contentMin ? 1.f : 0.f;
        // 0 means the lower edges meet and 1 the upper ones: a view from -200, 400 long, over
        // content from -500, 1000 long, gives 300 / 600 = 0.5. Content pulled past an edge gives
        // values outside that range.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    out.x = axis(view.xMin(), view.width, b.xMin(), b.width);
    out.y = axis(view.yMin(), view.height, b.yMin(), b.height);
    return out;
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

void ScrollView::setHorizontalNormalizedPosition(float v) {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect view = viewRect();
    Rect b = contentBounds();
    float hidden = b.width - view.width;
    // The reverse of normalizedPosition: with 600 hidden and the view starting at -200, 0.5 puts
    // the content's left edge at -500.
    float newMin = view.xMin() - v * hidden;
    Vec3 local = c->object().localPosition();
    float x = local.x + newMin - b.xMin();
    if (std::abs(local.x - x) > 0.01f) {
        // The content's RectTransform turns an assigned local position back into an anchored one.
        // Coasting stops, or it would carry the content off the requested place.
        c->object().setLocalPosition({x, local.y, local.z});
        velocity_.x = 0;
    }
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect view = viewRect();
    Rect b = contentBounds();
    float hidden = b.height - view.height;
    // Counted from the bottom, so 1 shows the top of the content.
    float newMin = view.yMin() - v * hidden;
    Vec3 local = c->object().localPosition();
    float y = local.y + newMin - b.yMin();
    if (std::abs(local.y - y) > 0.01f) {
        c->object().setLocalPosition({local.x, y, local.z});
        velocity_.y = 0;
    }
}

void ScrollView::onInitializePotentialDrag(PointerEvent&) {
    // Pressing on coasting content stops it, even if no drag follows.
    velocity_ = {};
}

void ScrollView::onBeginDrag(PointerEvent& e) {
    RectTransform* c = content_.get();
    if (!c) return;
    // Later positions are taken from this start rather than from the previous event, so rounding
    // does not build up during the drag.
    pointerStartLocal_ = screenToViewport(e.position);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollView::onDrag(PointerEvent& e) {
    RectTransform* c = content_.get();
    if (!dragging_ || !c) return;
    Vec2 delta = screenToViewport(e.position) - pointerStartLocal_;
    Vec2 position = contentStart_ + delta;
    // calculateOffset expects a move from where the content is now, not from where the drag began.
    Vec2 offset = calculateOffset(position - c->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Rect view = viewRect();
        // Adding the offset put the content at the limit; subtracting the softened part lets it go
        // somewhat beyond. An offset of -100 in a view of 200 leaves it about 43 past the edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.height);
    }
    setContentAnchoredPosition(position);
}

void ScrollView::onEndDrag(PointerEvent&) {
    // velocity_ is kept, as update coasts on it from the next frame.
    dragging_ = false;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
    // The speed after enabling must not be measured from a position remembered before.
    havePrev_ = false;
}

void ScrollView::update() {
    RectTransform* c = content_.get();
    if (!c) return;
    const float dt = world().time().deltaTime;
    // The speed below divides by dt, so a paused frame changes nothing.
    if (dt <= 0) return;
    Vec2 offset = calculateOffset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axisRef(velocity_, axis);
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                float now = axisOf(position, axis);
                // The spring takes over the coasting velocity, so a throw past the edge slows and
                // returns without a jolt.
                axisRef(position, axis) =
                    smoothDamp(now, now + axisOf(offset, axis), v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half remains after half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                axisRef(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Coasting may have crossed a limit in this step, so the new position is checked again
        // before it is set.
        if (movementType == MovementType::Clamped)
            position = position + calculateOffset(position - c->anchoredPosition());
        setContentAnchoredPosition(position);
    }
    Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && havePrev_) {
        Vec2 fresh = (now - prevPosition_) * (1 / dt);
        // Blends in a share of the latest speed, 20% at a dt of 0.02, so one uneven frame does not
        // decide the throw. The cap at 1 keeps long frames from overshooting.
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.f, dt * 10);
    }
    // Compares positions between frames, so a move by other code is reported too; the first frame
    // after enabling has nothing to compare with.
    if (havePrev_ && !(now == prevPosition_)) onValueChanged.invoke(normalizedPosition());
    prevPosition_ = now;
    havePrev_ = true;
}

}  // namespace engine
