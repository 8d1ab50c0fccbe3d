#pragma once
// An engine-only scene that exercises what the renderer draws: anchors, pivots, rotation,
// scale, alpha, a clipping mask, sliced and filled images and coloured text, with the pixel
// colours expected at known points of a 540 x 960 screen.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/sprite.h"

namespace engine {
class World;
class Ui;
}  // namespace engine

namespace rendertest {

// A 30 x 30 frame picture (10-pixel border of one colour around another) in `resourceRoot`, at
// the resource path "Sprites/frame".
void writeFramePicture(const std::filesystem::path& resourceRoot);

inline const engine::Color kBackground = engine::Color::bytes(40, 40, 40);
inline const engine::Color kFrameBorder = engine::Color::bytes(250, 120, 0);
inline const engine::Color kFrameCentre = engine::Color::bytes(0, 120, 250);

// Builds the scene under a root canvas named "Canvas".
void buildDemoScene(engine::World& world, engine::Ui& ui);

struct Probe {
    std::string what;
    int x, y;  // screen pixels, top left origin
    engine::Color expected;
};

// What the scene looks like at 540 x 960.
std::vector<Probe> demoProbes();

}  // namespace rendertest
