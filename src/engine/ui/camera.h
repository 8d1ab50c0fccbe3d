#pragma once
// The one orthographic camera: it sits at z = -100 and looks along +z at the canvas plane z = 0.
// Screen positions are pixels with the origin at the bottom left and y up, as input reports them.
// Its half height in world units follows the first root canvas (canvas height / 200), so that
// canvas units / 100 are world units there.

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Camera {
public:
    static constexpr float kDepth = 100;  // the canvas plane's distance from the camera

    Camera() = default;
    Camera(Vec2 screen, float orthographicSize) : screen_(screen), orthoSize_(orthographicSize) {}

    Vec2 screenSize() const { return screen_; }
    // Half the visible height, in world units.
    float orthographicSize() const { return orthoSize_; }
    Vec3 position() const { return {0, 0, -kDepth}; }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return orthoSize_ > 0 ? screen_.y / (2 * orthoSize_) : 0; }

    // The world point seen at the screen position, `depth` in front of the camera.
    Vec3 screenToWorld(Vec2 screen, float depth = kDepth) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The world rectangle the camera sees (on any plane, being orthographic).
    Rect worldView() const;

private:
    Vec2 screen_{1080, 1920};
    float orthoSize_ = 9.6f;
};

}  // namespace engine
