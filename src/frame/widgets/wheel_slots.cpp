/*
 * Pure arithmetic that spreads keys over a circle and samples their curved flights.
 */
#include "frame/widgets/wheel_slots.h"

#include <cmath>
#include <numbers>

namespace frame {

std::vector<engine::Vec2> wheelSlots(int count, float radius) {
    std::vector<engine::Vec2> places;
    const float start = count % 2 == 1 ? 0.f : -std::numbers::pi_v<float> / 2;
    for (int i = 0; i < count; ++i) {
        const float a = start + (2 * std::numbers::pi_v<float> / static_cast<float>(count)) *
                                    static_cast<float>(i);
        // Sine for x and cosine for y put angle 0 at the top; four keys start at -pi/2 and go
        // left, top, right, bottom.
        places.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    return places;
}

engine::Vec2 flightControl(engine::Vec2 outer) {
    return {outer.y + 0.5f * outer.x, 0.5f * outer.y - outer.x};
}

engine::Vec2 flightPoint(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float u) {
    // Blends the two legs by u, then blends the results: u = 0 gives `from`, u = 1 gives `to`.
    const engine::Vec2 a = from + (control - from) * u;
    const engine::Vec2 b = control + (to - control) * u;
    return a + (b - a) * u;
}

}  // namespace frame
