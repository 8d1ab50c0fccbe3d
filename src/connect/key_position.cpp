#include "connect/key_position.h"

#include <cmath>

void keyPosition::InitPosition(int num, float radius, engine::Random& random) {
    if (num != vnum) {
        vnum = num;
        position.clear();
        const float start = num % 2 == 0 ? -1.5707964f : 0.f;
        for (int i = 0; i < num; ++i) {
            const float a = start + 6.2831855f / static_cast<float>(num) * static_cast<float>(i);
            position.push_back({std::sin(a) * radius, std::cos(a) * radius});
        }
    }
    suiji(random);
}

void keyPosition::suiji(engine::Random& random) {
    for (int m = static_cast<int>(position.size()); m >= 1; --m) {
        const auto k = static_cast<std::size_t>(random.range(0, m));
        const engine::Vec2 taken = position[k];
        position.erase(position.begin() + static_cast<std::ptrdiff_t>(k));
        position.push_back(taken);
    }
}
