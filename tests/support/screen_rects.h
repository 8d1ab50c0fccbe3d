#pragma once
// Where objects land on the screen, for the image tests that check a scene's layout: an object's
// rectangle in pixels, and whether two rectangles overlap or one lies inside another.

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace enginetest {

// The object's rectangle on the screen, in pixels (y up).
inline engine::Rect onScreen(const engine::Ui& ui, const engine::Object& o) {
    const auto corners = engine::RectTransform::of(const_cast<engine::Object&>(o)).worldCorners();
    const engine::Camera camera = ui.camera();
    engine::Vec2 lo = camera.worldToScreen(corners[0]), hi = lo;
    for (const engine::Vec3& c : corners) {
        const engine::Vec2 p = camera.worldToScreen(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return engine::Rect::fromMinMax(lo, hi);
}

// A pixel of touching is not an overlap.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.intersect(b);
    return !both.empty() && both.width > 1 && both.height > 1;
}

// Inside, give or take a pixel.
inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.xMax() <= outer.xMax() + 1 &&
           inner.yMax() <= outer.yMax() + 1;
}

}  // namespace enginetest
