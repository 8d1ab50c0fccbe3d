/*
 * Draws shapes in software into an RGBA byte image stored row by row. The shape methods hand fill
 * a bounding box and an inside test, while mask and paste go pixel by pixel through blend, which
 * clips to the image and composites over what is there. shade is the exception, replacing every
 * pixel outright. roundedRectDistance stands apart as a plain distance function that touches no
 * image.
 */
#include "engine/ui/raster.h"

#include <numbers>

namespace engine {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 4), 0) {}

void Raster::blend(int x, int y, RasterColor c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 4)];
    // Coverage and the colour's own alpha multiply into one opacity from 0 to 1.
    const double a = std::min(coverage * c.a / 255.0, 1.0);
    if (a <= 0) return;
    const double keep = 1 - a;
    const double outA = a + p[3] / 255.0 * keep;
    auto mix = [&](std::uint8_t dst, double src) {
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
        // resulting alpha. Half-covered white over opaque black gives 127.5, stored as 128; over
        // an empty pixel the source colour comes through unchanged.
        const double out = (src * a + dst * (p[3] / 255.0) * keep) / outA;
        return static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0, 255.0)));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    // Alpha is written last because mix reads the old p[3] for each colour channel.
    p[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
}

void Raster::shade(const std::function<Color(float x, float y)>& shader) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Sampled at the pixel's centre, so the first pixel is (0.5, 0.5).
            const Color c = shader(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 4)];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < 4; ++k)
                p[k] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(channels[k], 0.f, 1.f) * 255));
        }
}

void Raster::circle(double cx, double cy, double r, RasterColor color) {
    fill(cx - r, cy - r, cx + r, cy + r, color,
         [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

void Raster::ring(double cx, double cy, double outer, double inner, RasterColor color) {
    fill(cx - outer, cy - outer, cx + outer, cy + outer, color, [&](double x, double y) {
        // Squared distances, compared with squared radii, avoid a square root per sample.
        const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    });
}

void Raster::roundedBox(double x0, double y0, double w, double h, double r, RasterColor color) {
    fill(x0, y0, x0 + w, y0 + h, color, [&](double x, double y) {
        if (x < x0 || y < y0 || x > x0 + w || y > y0 + h) return false;
        // How far the point lies beyond the corner centres, zero between them. In a box from 0 to
        // 100 with r = 10, the point (4, 4) gives 6 and 6, and 72 <= 100 is inside; (2, 2) gives
        // 128 and is cut off.
        const double dx = std::max({x0 + r - x, 0.0, x - (x0 + w - r)});
        const double dy = std::max({y0 + r - y, 0.0, y - (y0 + h - r)});
        return dx * dx + dy * dy <= r * r;
    });
}

void Raster::polygon(const std::vector<std::pair<double, double>>& pts, RasterColor color) {
    if (pts.size() < 3) return;
    double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (const auto& [x, y] : pts) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    fill(x0, y0, x1, y1, color, [&](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto& [xi, yi] = pts[i];
            const auto& [xj, yj] = pts[j];
            // Even-odd rule: each edge crossed to the right of the point flips the result, so
            // doubly covered areas are holes. The first test also rules out horizontal edges,
            // which would divide by zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    });
}

void Raster::star(double cx, double cy, double outer, double inner, int points, RasterColor color) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the smallest y and alternates tips and notches: 5 points make 10 vertices, 36
        // degrees apart.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    polygon(pts, color);
}

void Raster::mask(const std::vector<std::uint8_t>& coverage, int w, int h, int x0, int y0,
                  RasterColor color) {
    // coverage holds w * h bytes, row by row; parts that fall outside the image are dropped by
    // blend.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blend(x0 + x, y0 + y, color, coverage[static_cast<std::size_t>(y * w + x)] / 255.0);
}

void Raster::paste(const Raster& other, int x0, int y0) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            const std::uint8_t* p =
                &other.pixels_[static_cast<std::size_t>((y * other.width_ + x) * 4)];
            if (p[3] == 0) continue;
            // The source pixel's alpha goes in as the coverage.
            blend(x0 + x, y0 + y, RasterColor::bytes(p[0], p[1], p[2]), p[3] / 255.0);
        }
}

float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    // Offsets from the box shrunk by r, so adding r back rounds the corners. The result is
    // negative inside and zero on the edge: for a box from 0 to 100 with r = 10, (50, 50) gives
    // -50 and (105, 50) gives 5.
    const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

}  // namespace engine
