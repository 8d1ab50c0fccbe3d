#pragma once
// A textured quad at an angle drawn on the CPU from the picture's texels, as SDL's software
// renderer draws its two triangles: the same corners (whole pixels), the same pixels covered
// (pixel centres, with its rule for pixels on an edge shared by two triangles), the same texel for
// each pixel (nearest, mapped across each triangle) and the same tint, so a picture drawn this way
// and one drawn through SDL's triangles look alike. It walks each row's span once with whole
// numbers where SDL divides twice for every pixel of the triangles' bounds.

#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

// A picture's pixels, 0xAARRGGBB, row after row.
struct Texels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

// Draws the quad (vertices bottom-left, top-left, top-right, bottom-right in pixels, uv in 0..1,
// one colour as its tint; triangles 012 and 023), moved by -corner, into `out` (`pitch` pixels a
// row) over w x h pixels: unblended, nothing (0) where the triangles do not fall. Returns the
// rectangle of `out` that holds anything not wholly transparent (empty when none). False when the
// quad is not one it can draw (texture coordinates outside the picture).
bool drawTexelTriangles(const Texels& texels, const std::array<SDL_Vertex, 4>& quad, int cornerX,
                        int cornerY, std::uint32_t* out, int pitch, int w, int h, SDL_Rect& shown);

}  // namespace engine
