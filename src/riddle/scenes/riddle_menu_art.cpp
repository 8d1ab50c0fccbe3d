#include "riddle/scenes/riddle_menu_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/raster.h"
#include "frame/scenes/startup_art.h"

namespace riddle::scenes {

namespace {

using engine::Color;
using engine::edgeCoverage;

constexpr const char* kFolder = "riddle/Menu";

// Distance to a box of half-size (hx, hy) with corners of radius r, negative inside.
float box(float x, float y, float hx, float hy, float r) {
    const float qx = std::abs(x) - hx + r, qy = std::abs(y) - hy + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

}  // namespace

engine::SpritePtr lockSprite() {
    return engine::shadedSprite(kFolder, "lock", 96, 96, 0, [](float px, float py) {
        const float x = px - 48, y = py - 48;
        const float body = box(x, y - 20, 30, 22, 8);
        // The shackle: a ring's upper half, its legs running down into the body.
        const float ring = std::abs(std::hypot(x, std::min(y + 4, 0.f)) - 19) - 6;
        const float shackle = y < 4 ? ring : 1e3f;
        const float keyhole = std::min(std::hypot(x, y - 16) - 6, box(x, y - 26, 2.5f, 8, 2));
        const float d = std::max(std::min(body, shackle), -keyhole);
        return Color::white().withAlpha(edgeCoverage(d));
    });
}

engine::SpritePtr tickSprite() {
    return frame::scenes::art::checkMark();
}

engine::SpritePtr arrowSprite() {
    return frame::scenes::art::playArrow();
}

engine::SpritePtr gearSprite() {
    return engine::shadedSprite(kFolder, "gear", 96, 96, 0, [](float px, float py) {
        const float x = px - 48, y = py - 48;
        const float r = std::hypot(x, y);
        const float a = std::atan2(y, x);
        // Eight teeth: the rim reaches out where the cosine of 8a is high.
        const float teeth = std::clamp(std::cos(8 * a) * 3, -1.f, 1.f) * 0.5f + 0.5f;
        const float outer = r - (34 + 9 * teeth);
        const float hole = 13 - r;
        return Color::white().withAlpha(edgeCoverage(std::max(outer, hole)));
    });
}

}  // namespace riddle::scenes
