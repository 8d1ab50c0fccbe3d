/*
 * Supplies the colours of both themes and paints the two sprites that depend on them, a disc in a
 * given colour and a white star to be tinted. Recipes fetch a look through crossLook and pass its
 * colours to their images. The two tables are filled by position in the field order of CrossLook,
 * so a field added or moved in the struct must be added or moved in both, or later colours shift.
 */
#include "cross/scenes/cross_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "frame/scenes/startup_art.h"

namespace cross::scenes {

namespace {

using engine::Color;

// Space: deep night blues with gold for what the player touches.
const CrossLook kSpace{Color::bytes(34, 44, 110, 235),
                       Color::bytes(92, 110, 200),
                       Color::bytes(92, 108, 255),
                       Color::white().withAlpha(0.5f),
                       Color::bytes(46, 60, 150),
                       Color::bytes(255, 190, 60),
                       Color::white(),
                       Color::bytes(16, 22, 64, 200),
                       Color::bytes(90, 108, 200),
                       Color::bytes(255, 206, 64),
                       Color::bytes(46, 60, 150),
                       Color::white(),
                       Color::bytes(14, 20, 58),
                       Color::bytes(92, 110, 200),
                       Color::white(),
                       Color::bytes(92, 108, 255),
                       Color::white(),
                       Color::white(),
                       Color::bytes(255, 214, 80),
                       Color::bytes(255, 196, 40),
                       Color::bytes(255, 220, 120),
                       Color::bytes(10, 14, 40, 170),
                       Color::bytes(255, 206, 64, 140)};

// Ocean: white tiles on the sea, sand for found letters, teal for what the player touches.
const CrossLook kOcean{Color::white().withAlpha(0.92f),
                       Color::bytes(120, 200, 230),
                       Color::bytes(255, 214, 110),
                       Color::bytes(20, 120, 170, 150),
                       Color::white(),
                       Color::bytes(20, 160, 200),
                       Color::black(),
                       Color::white().withAlpha(0.3f),
                       Color::white().withAlpha(0.7f),
                       Color::bytes(20, 160, 200),
                       Color::white(),
                       Color::bytes(12, 80, 120),
                       Color::bytes(10, 84, 122),
                       Color::bytes(110, 214, 228),
                       Color::white(),
                       Color::bytes(20, 178, 170),
                       Color::white(),
                       Color::white(),
                       Color::bytes(255, 200, 40),
                       Color::bytes(255, 190, 30),
                       Color::white(),
                       Color::bytes(4, 40, 60, 150),
                       Color::bytes(20, 178, 170, 140)};

// Turns a colour into text for a sprite name, each channel clamped and rounded to 0..255. White at
// alpha 0.5 gives "255_255_255_128". Colours that round to the same bytes share a name.
std::string key(Color c) {
    auto b = [](float v) { return std::to_string(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return b(c.r) + "_" + b(c.g) + "_" + b(c.b) + "_" + b(c.a);
}

}  // namespace

// Returns a reference to a constant that lives as long as the program, so callers may keep it.
// Every value other than Space gets the Ocean look.
const CrossLook& crossLook(Theme theme) {
    return theme == Theme::Space ? kSpace : kOcean;
}

// The colour is part of the sprite's name, because it is painted into the pixels and one name for
// all discs could not tell them apart.
engine::SpritePtr colouredDisc(Color colour) {
    return frame::scenes::art::paint(
        "cross_disc_" + key(colour), 128, 128, 0, [colour](float x, float y) {
            // d is the distance from the rim of radius 62, negative inside. Alpha is full at 61.5
            // from the centre, half at 62 and zero at 62.5, which gives a soft edge one pixel
            // wide.
            const float d = std::hypot(x - 64, y - 64) - 62;
            return colour.withAlpha(colour.a * std::clamp(0.5f - d, 0.f, 1.f));
        });
}

engine::SpritePtr starSprite() {
    return frame::scenes::art::paint("cross_star", 64, 64, 0, [](float x, float y) {
        const float dx = x - 32, dy = 32 - y;
        const float r = std::hypot(dx, dy);
        // Turned by a quarter so that angle 0 points along positive dy, where the first tip lies.
        // The shape is the same on both sides of it, so the absolute angle will do.
        const float a = std::atan2(dy, dx) - std::numbers::pi_v<float> / 2;
        // The edge of a five-pointed star, between its inner and outer radius.
        const float k = std::fmod(std::abs(a) + std::numbers::pi_v<float> / 5,
                                  2 * std::numbers::pi_v<float> / 5) -
                        std::numbers::pi_v<float> / 5;
        // k runs from -36 to 36 degrees within each of the five 72 degree sectors. At k = 0 the
        // edge is 13 + 16 = 29, a tip; at either end it is 13, a notch between two tips.
        const float edge = 13 + 16 * (1 - std::abs(k) / (std::numbers::pi_v<float> / 5));
        return Color::white().withAlpha(std::clamp(edge - r + 0.5f, 0.f, 1.f));
    });
}

}  // namespace cross::scenes
