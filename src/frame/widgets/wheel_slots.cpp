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
        places.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    return places;
}

}  // namespace frame
