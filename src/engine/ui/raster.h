#pragma once
// The one rasterizer of pictures drawn in code: an RGBA canvas (straight alpha, rows top to
// bottom, y down) with antialiased shapes. The art generator draws the sprite sheets with it and
// the scenes draw their small sprites with it, so a shape is drawn the same way everywhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/io/image.h"
#include "engine/ui/color.h"

namespace engine {

// A colour on the 0 to 255 scale, straight alpha. Fractions are kept, so a colour mixed at run
// time (a gradient, a tint) is blended as it is rather than first rounded to a byte.
struct RasterColor {
    double r = 0, g = 0, b = 0, a = 255;

    static constexpr RasterColor bytes(int r, int g, int b, int a = 255) {
        return {static_cast<double>(r), static_cast<double>(g), static_cast<double>(b),
                static_cast<double>(a)};
    }
    // Exact: a float times 255 fits a double.
    static constexpr RasterColor of(Color c) {
        return {c.r * 255.0, c.g * 255.0, c.b * 255.0, c.a * 255.0};
    }
};

class Raster {
public:
    // Transparent black.
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    PixelView view() const { return {pixels_, width_, height_, PixelFormat::Rgba8, 0}; }

    // Paints `color` over the pixel with `coverage` (0 to 1); outside the canvas, nothing.
    void blend(int x, int y, RasterColor color, double coverage);
    // Sets every pixel to the colour `shader` gives at its centre.
    void shade(const std::function<Color(float x, float y)>& shader);

    // Paints `color` where `inside(x, y)` holds, over the pixels of the box from (x0, y0) to
    // (x1, y1), with 4 x 4 samples a pixel.
    template <class Inside>
    void fill(double x0, double y0, double x1, double y1, RasterColor color, Inside inside);

    void circle(double cx, double cy, double radius, RasterColor color);
    void ring(double cx, double cy, double outer, double inner, RasterColor color);
    void roundedBox(double x, double y, double w, double h, double radius, RasterColor color);
    // Even-odd rule.
    void polygon(const std::vector<std::pair<double, double>>& points, RasterColor color);
    void star(double cx, double cy, double outer, double inner, int points, RasterColor color);
    // Blends an 8-bit coverage mask (a rendered text) with its top left at (x, y).
    void mask(const std::vector<std::uint8_t>& coverage, int w, int h, int x, int y,
              RasterColor color);
    // Paints another raster over this one with its top left at (x, y).
    void paste(const Raster& other, int x, int y);

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

// Shapes drawn by distance at each pixel centre (negative inside):
// the signed distance from (px, py) to a rounded rectangle from (x0, y0) to (x1, y1);
float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float radius);
// and the coverage of a pixel whose centre lies `distance` outside an edge: full half a pixel
// inside it, none half a pixel outside.
inline float edgeCoverage(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

template <class Inside>
void Raster::fill(double x0, double y0, double x1, double y1, RasterColor color, Inside inside) {
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y <= py1; ++y)
        for (int x = px0; x <= px1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
            blend(x, y, color, hits / 16.0);
        }
}

}  // namespace engine
