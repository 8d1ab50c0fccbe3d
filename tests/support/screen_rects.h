#pragma once
// Where objects land on the screen, for the image tests that check a scene's layout: an object's
// rectangle in pixels, whether two rectangles overlap or one lies inside another, and the checks
// every screen gets (on the phone, clear of the banner advert and of one another).

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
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

// The object at `path`'s rectangle on the screen; an empty one, failing the test, when none is.
inline engine::Rect rectAt(const engine::World& world, const engine::Ui& ui,
                           std::string_view path) {
    const engine::Object* o = world.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? onScreen(ui, *o) : engine::Rect{};
}

// The whole phone screen, and the strip at its bottom the banner advert covers (150 of 1920
// units), in pixels (y up).
inline const engine::Rect kDisplay = engine::Rect::fromMinMax({0, 0}, {540, 960});
inline const engine::Rect kBanner = engine::Rect::fromMinMax({0, 0}, {540, 75});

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

using NamedRects = std::vector<std::pair<std::string, engine::Rect>>;

// Each lies whole on the screen and clear of the banner.
inline void expectClearOfBanner(const NamedRects& rects) {
    for (const auto& [name, rect] : rects) {
        EXPECT_TRUE(inside(rect, kDisplay)) << name;
        EXPECT_FALSE(overlap(rect, kBanner)) << name << " lies under the banner";
    }
}

// Each lies whole on the screen, clear of the banner and of the others.
inline void expectApart(const NamedRects& rects) {
    expectClearOfBanner(rects);
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(overlap(rects[i].second, rects[j].second))
                << rects[i].first << " and " << rects[j].first;
}

}  // namespace enginetest
