/*
 * Converts between screen pixels and world units by moving the origin between the screen's corner
 * and its centre and scaling by pixelsPerUnit().
 */
#include "engine/ui/camera.h"

namespace engine {

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return {0, 0, position().z + depth};
    // With the default camera there are 100 pixels per unit, so (1080, 1920) maps to (5.4, 9.6,
    // 0).
    return {(screen.x - screen_.x / 2) / ppu, (screen.y - screen_.y / 2) / ppu,
            position().z + depth};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    float ppu = pixelsPerUnit();
    return {world.x * ppu + screen_.x / 2, world.y * ppu + screen_.y / 2};
}

Rect Camera::worldView() const {
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return {};
    Vec2 half{screen_.x / ppu / 2, screen_.y / ppu / 2};
    return {-half.x, -half.y, 2 * half.x, 2 * half.y};
}

}  // namespace engine
