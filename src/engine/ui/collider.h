#pragma once
// Touch colliders, the second hit-test path: box and circle shapes in their object's local space,
// hit in world space on the canvas plane and never blocked by UI graphics. Each frame the pointer
// finds the topmost collider under it (the one drawn last); components on that object that
// implement ColliderHandler receive down (then enter) on the press, enter and exit as the pointer
// moves over colliders while it is down, drag while held, and up on the release - up always to
// the collider that got the down, upAsButton too when the release is over it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Collider : public Component {
public:
    // In local units of the object, from its origin.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    // The world point lies inside the shape (the object's rotation and scale respected).
    virtual bool containsWorldPoint(Vec3 world) const = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 offset_{};
};

class BoxCollider final : public Collider {
    ENGINE_COMPONENT("BoxCollider2D", "engine.ui.BoxCollider2D")
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    bool containsWorldPoint(Vec3 world) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider final : public Collider {
    ENGINE_COMPONENT("CircleCollider2D", "engine.ui.CircleCollider2D")
public:
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    // The radius scales with the larger of the object's x and y world scale.
    bool containsWorldPoint(Vec3 world) const override;

private:
    float radius_ = 0.5f;
};

class ColliderHandler {
public:
    virtual void onMouseDown() {}
    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}

protected:
    ~ColliderHandler() = default;
};

}  // namespace engine
