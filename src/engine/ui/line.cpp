/*
 * Builds a polyline as triangles: one quad per segment, plus a fan of triangles round each point
 * when round ends are on. The setters store their value and mark the vertices dirty, and
 * populateMesh works from what is stored.
 */
#include "engine/ui/line.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineWidget::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    setVerticesDirty();
}

void LineWidget::setPoint(std::size_t index, Vec2 p) {
    if (index >= points_.size()) points_.resize(index + 1);
    points_[index] = p;
    setVerticesDirty();
}

void LineWidget::setWidth(float w) {
    width_ = w;
    setVerticesDirty();
}

void LineWidget::setRoundEnds(bool on) {
    round_ = on;
    setVerticesDirty();
}

void LineWidget::setCapSegments(int n) {
    // At least 1, because populateMesh divides by twice this number.
    capSegments_ = std::max(1, n);
    setVerticesDirty();
}

void LineWidget::populateMesh(Mesh& out) {
    const Color c = color();
    const float half = width_ / 2;
    const Vec2 uv{0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 a = points_[i], b = points_[i + 1];
        Vec2 d = b - a;
        float len = d.length();
        if (len <= 0) continue;
        // Half the width at right angles to the segment: a = (0, 0), b = (10, 0) and width 4 give
        // n = (0, 2).
        Vec2 n{-d.y / len * half, d.x / len * half};
        out.addQuad({a - n, uv, c}, {a + n, uv, c}, {b + n, uv, c}, {b - n, uv, c});
    }
    if (!round_ || points_.empty()) return;
    // A disc at every point rounds the ends and fills the joins.
    const int segments = capSegments_ * 2;
    for (const Vec2& p : points_) {
        std::uint32_t centre = out.addVertex({p, uv, c});
        for (int k = 0; k <= segments; ++k) {
            float a = float(k) / float(segments) * 2 * 3.14159265f;
            out.addVertex({p + Vec2{std::cos(a) * half, std::sin(a) * half}, uv, c});
            // Rim vertex k has index centre + 1 + k, so this joins rim vertices k - 1 and k.
            if (k > 0)
                out.addTriangle(centre, centre + std::uint32_t(k), centre + std::uint32_t(k) + 1);
        }
    }
}

}  // namespace engine
