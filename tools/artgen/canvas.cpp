/*
 * Rasterizes shapes into a buffer of RGBA bytes. The outline shapes hand fill() a bounding box and
 * an inside test, and it turns sample hits into coverage for blend(); star() goes through
 * polygon(). mask() and paste() already have coverage and call blend() directly. Later drawing
 * lands over earlier drawing, so call order is stacking order.
 */
#include "artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 4), 0) {}

// Clips here, so callers may pass positions outside the canvas.
void Canvas::blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 4)];
    // Source-over blending with colour not premultiplied by alpha. Half-covered white over opaque
    // black gives 128; over an empty pixel it stays 255 with alpha 128, so edges do not darken.
    const double a = coverage * c.a / 255.0;
    const double keep = 1 - a;
    const double outA = a + p[3] / 255.0 * keep;
    if (outA <= 0) return;
    auto mix = [&](std::uint8_t dst, std::uint8_t src) {
        return static_cast<std::uint8_t>(
            std::lround((src * a + dst * (p[3] / 255.0) * keep) / outA));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    // Alpha must be written last, because mix() reads the old value for all three colours.
    p[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
}

template <class Inside>
void Canvas::fill(double x0, double y0, double x1, double y1, Rgba color, Inside inside) {
    // The box is rounded outwards to keep partly covered edge pixels, then clamped to the canvas.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y <= py1; ++y)
        for (int x = px0; x <= px1; ++x) {
            int hits = 0;
            // Sixteen samples sit at the centres of a 4 by 4 grid; a shape over a pixel's left
            // half hits 8 and gives coverage 0.5.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
            blend(x, y, color, hits / 16.0);
        }
}

void Canvas::circle(double cx, double cy, double r, Rgba color) {
    fill(cx - r, cy - r, cx + r, cy + r, color,
         [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

void Canvas::ring(double cx, double cy, double outer, double inner, Rgba color) {
    fill(cx - outer, cy - outer, cx + outer, cy + outer, color, [&](double x, double y) {
        const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    });
}

void Canvas::roundedBox(double x0, double y0, double w, double h, double r, Rgba color) {
    fill(x0, y0, x0 + w, y0 + h, color, [&](double x, double y) {
        if (x < x0 || y < y0 || x > x0 + w || y > y0 + h) return false;
        // Measures how far the point lies past the corner centres; both are zero in the middle.
        // With radius 10, a point 4 in from both sides gives 36 + 36 and is inside, while 2 in
        // gives 64 + 64 and is outside.
        const double dx = std::max({x0 + r - x, 0.0, x - (x0 + w - r)});
        const double dy = std::max({y0 + r - y, 0.0, y - (y0 + h - r)});
        return dx * dx + dy * dy <= r * r;
    });
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, Rgba color) {
    if (pts.size() < 3) return;
    double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (const auto& [x, y] : pts) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    fill(x0, y0, x1, y1, color, [&](double x, double y) {
        bool in = false;  // even-odd rule
        // j trails i by one and starts at the last point, so the closing edge is tested too.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto& [xi, yi] = pts[i];
            const auto& [xj, yj] = pts[j];
            // An edge counts only if its ends lie on different sides of y, which also rules out
            // dividing by zero on level edges.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    });
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, Rgba color) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards. Five points give ten corners 36 degrees apart,
        // alternating between the two radii.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    polygon(pts, color);
}

void Canvas::mask(const std::vector<std::uint8_t>& coverage, int w, int h, int x0, int y0,
                  Rgba color) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blend(x0 + x, y0 + y, color, coverage[static_cast<std::size_t>(y * w + x)] / 255.0);
}

void Canvas::paste(const Canvas& other, int x0, int y0) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            const std::uint8_t* p =
                &other.pixels_[static_cast<std::size_t>((y * other.width_ + x) * 4)];
            // Source alpha becomes coverage of an opaque colour, so it is applied once; empty
            // pixels leave the target as it was.
            if (p[3] == 0) continue;
            blend(x0 + x, y0 + y, {p[0], p[1], p[2], 255}, p[3] / 255.0);
        }
}

}  // namespace artgen
