#include "cross/core/vx_letter_position.h"

#include <cmath>
#include <numbers>

void vx_LetterPosition::InitPosition(int count, float radius, engine::Random& random) {
    if (count != vnum) {
        vnum = count;
        position.clear();
        const float a0 = count % 2 == 1 ? 0.f : -std::numbers::pi_v<float> / 2;
        for (int i = 0; i < count; ++i) {
            const float a = a0 + (2 * std::numbers::pi_v<float> / static_cast<float>(count)) *
                                     static_cast<float>(i);
            position.push_back({radius * std::sin(a), radius * std::cos(a), 0});
        }
    }
    suiji(random);
}

void vx_LetterPosition::suiji(engine::Random& random) {
    for (int k = vnum; k >= 1; --k) {
        if (static_cast<std::size_t>(k) > position.size()) continue;
        const int j = random.range(0, k);
        engine::Vec3 slot = position[static_cast<std::size_t>(j)];
        position.erase(position.begin() + j);
        slot.z = 0;
        position.push_back(slot);
    }
}
