#pragma once
// A small RGBA canvas with antialiased shapes (circles, rounded boxes, polygons), enough to draw
// the games' icons from vector descriptions; 4 x 4 supersampling per pixel edge.

#include <cstdint>
#include <utility>
#include <vector>

namespace artgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    void circle(double cx, double cy, double radius, Rgba color);
    void ring(double cx, double cy, double outer, double inner, Rgba color);
    void roundedBox(double x, double y, double w, double h, double radius, Rgba color);
    void polygon(const std::vector<std::pair<double, double>>& points, Rgba color);
    void star(double cx, double cy, double outer, double inner, int points, Rgba color);
    // Blends an 8-bit coverage mask (a rendered text) with its top left at (x, y).
    void mask(const std::vector<std::uint8_t>& coverage, int w, int h, int x, int y, Rgba color);
    // Copies another canvas with its top left at (x, y).
    void paste(const Canvas& other, int x, int y);

private:
    template <class Inside>
    void fill(double x0, double y0, double x1, double y1, Rgba color, Inside inside);
    void blend(int x, int y, Rgba color, double coverage);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace artgen
