#pragma once
// The pictures of the Riddle screens, drawn once per process as PNG sprites: rounded tiles with
// a lip for the letter blocks, slots, panels and buttons, and a soft disc for glows, badges and
// the wheel. Each sprite is made from its parameters, so the two themes differ only by data.

#include <array>
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/sprite.h"

namespace riddle::scenes {

struct TileArt {
    engine::Color top;     // face colour at the top
    engine::Color bottom;  // face colour at the bottom
    engine::Color rim;     // outline
    engine::Color lip;     // the edge below the face that gives the tile its depth
    float rimWidth = 0;    // pixels
    float lipHeight = 0;   // pixels
};

// A rounded tile `width` x `height` pixels with corners of `radius` pixels. With `sliced` the
// sprite carries a border of the corner size, so it stretches to any rectangle.
engine::SpritePtr tileSprite(const TileArt& art, int width, int height, float radius, bool sliced);
// A white disc with a soft edge (`softness` 0 sharp to 1 fully blurred), tinted by its image.
engine::SpritePtr discSprite(float softness);
// The lottery wheel's face: a disc with the soft edge of discSprite(0.02), a rim of `rimWidth`
// (a fraction of the radius) in `rim` and inside it six sectors, sector k in colours[k] and centred
// 60k degrees clockwise from the top.
engine::SpritePtr wheelFaceSprite(const std::array<engine::Color, 6>& colours, engine::Color rim,
                                  float rimWidth);
// A white ring of `thickness` (fraction of the radius), tinted by its image.
engine::SpritePtr ringSprite(float thickness);
// A white open ring ending in an arrowhead that turns it back: the reset icon.
engine::SpritePtr turnBackSprite();

}  // namespace riddle::scenes
