#include "engine/render/texel_triangles.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Wide = std::int64_t;

// Positions in half pixels, as SDL's triangles take them (from whole pixels).
struct Point {
    Wide x = 0, y = 0;
};

Wide floorDiv(Wide a, Wide d) {
    return a >= 0 ? a / d : -((-a + d - 1) / d);
}

Wide cross(const Point& a, const Point& b, Wide cx, Wide cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether the edge a->b owns the pixels whose centres lie on it.
bool topLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// One texel coordinate along a row: floor(n / area), stepped by whole numbers.
struct Stepper {
    Wide q = 0, r = 0, dq = 0, dr = 0, area = 1;
    void start(Wide n, Wide step, Wide a) {
        area = a;
        q = n / a;
        r = n - q * a;
        dq = floorDiv(step, a);
        dr = step - dq * a;
    }
    // Without a branch: whether the remainder carries changes from pixel to pixel.
    void next() {
        q += dq;
        r += dr;
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

// One triangle set up as SDL sets it up: edge values at the first pixel centre of its bounds,
// their steps along a row and down a column, the rule for pixels on its edges, and the texture
// coordinates' numerators.
struct Triangle {
    bool empty = true;
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels [left, right) x [top, bottom)
    Wide edge[3]{}, stepX[3]{}, stepY[3]{}, bias[3]{};
    Wide area = 1;
    Wide u0 = 0, u1 = 0, uArea = 0, v0 = 0, v1 = 0, vArea = 0;

    Triangle() = default;
    Triangle(const Point (&d)[3], const Point (&s)[3], int w, int h) {
        Wide signedArea = cross(d[0], d[1], d[2].x, d[2].y);
        if (signedArea == 0) return;
        const Wide x0 = std::min({d[0].x, d[1].x, d[2].x}), x1 = std::max({d[0].x, d[1].x, d[2].x});
        const Wide y0 = std::min({d[0].y, d[1].y, d[2].y}), y1 = std::max({d[0].y, d[1].y, d[2].y});
        const Wide bx = x0 >> 1, by = y0 >> 1;
        left = static_cast<int>(std::max<Wide>(bx, 0));
        top = static_cast<int>(std::max<Wide>(by, 0));
        right = static_cast<int>(std::min<Wide>(bx + ((x1 - x0) >> 1), w));
        bottom = static_cast<int>(std::min<Wide>(by + ((y1 - y0) >> 1), h));
        if (left >= right || top >= bottom) return;
        const bool clockwise = signedArea > 0;
        const Wide sign = clockwise ? 1 : -1;
        area = signedArea * sign;
        const int a[3] = {1, 2, 0}, b[3] = {2, 0, 1};
        const Wide px = 2 * Wide{left} + 1, py = 2 * Wide{top} + 1;
        for (int i = 0; i < 3; ++i) {
            const Point& p = d[a[i]];
            const Point& q = d[b[i]];
            edge[i] = sign * cross(p, q, px, py);
            stepX[i] = sign * ((p.y - q.y) << 1);
            stepY[i] = sign * ((q.x - p.x) << 1);
            bias[i] = topLeft(p, q, clockwise) ? 0 : -1;
        }
        u0 = s[0].x - s[2].x;
        u1 = s[1].x - s[2].x;
        uArea = s[2].x * area;
        v0 = s[0].y - s[2].y;
        v1 = s[1].y - s[2].y;
        vArea = s[2].y * area;
        empty = false;
    }

    // The pixels of row y inside the triangle, [from, to); false when none.
    bool span(int y, int& from, int& to, Wide (&at)[3]) const {
        if (empty || y < top || y >= bottom) return false;
        Wide lo = 0, hi = right - left - 1;
        for (int i = 0; i < 3; ++i) {
            at[i] = edge[i] + Wide{y - top} * stepY[i];
            const Wide need = -(at[i] + bias[i]);  // x * stepX >= need
            if (stepX[i] > 0)
                lo = std::max(lo, -floorDiv(-need, stepX[i]));
            else if (stepX[i] < 0)
                hi = std::min(hi, floorDiv(-need, -stepX[i]));
            else if (need > 0)
                return false;
        }
        if (lo > hi) return false;
        from = left + static_cast<int>(lo);
        to = left + static_cast<int>(hi) + 1;
        for (int i = 0; i < 3; ++i) at[i] += lo * stepX[i];
        return true;
    }
};

// Each channel times the tint's, as SDL's triangles modulate (a table per channel).
struct Tint {
    bool colour = false, alpha = false;
    std::uint8_t table[4][256]{};
    explicit Tint(SDL_Color c) {
        colour = c.r != 255 || c.g != 255 || c.b != 255;
        alpha = c.a != 255;
        const std::uint8_t by[4] = {c.b, c.g, c.r, c.a};
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 256; ++v) table[k][v] = static_cast<std::uint8_t>(v * by[k] / 255);
    }
    std::uint32_t operator()(std::uint32_t p) const {
        std::uint32_t b = p & 0xFF, g = p >> 8 & 0xFF, r = p >> 16 & 0xFF, a = p >> 24;
        if (colour) {
            b = table[0][b];
            g = table[1][g];
            r = table[2][r];
        }
        if (alpha) a = table[3][a];
        return a << 24 | r << 16 | g << 8 | b;
    }
};

}  // namespace

bool drawTexelTriangles(const Texels& texels, const std::array<SDL_Vertex, 4>& quad, int cornerX,
                        int cornerY, std::uint32_t* out, int pitch, int w, int h, SDL_Rect& shown) {
    shown = {0, 0, 0, 0};
    if (texels.width <= 0 || texels.height <= 0 ||
        texels.argb.size() < static_cast<std::size_t>(texels.width) * texels.height)
        return false;
    Point dst[4], src[4];
    const float tw = static_cast<float>(texels.width), th = static_cast<float>(texels.height);
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_Vertex& v = quad[i];
        if (v.tex_coord.x < 0 || v.tex_coord.x > 1 || v.tex_coord.y < 0 || v.tex_coord.y > 1)
            return false;
        // Truncated as SDL takes them, after the move the caller makes in floats.
        dst[i] = {static_cast<int>(v.position.x - static_cast<float>(cornerX)),
                  static_cast<int>(v.position.y - static_cast<float>(cornerY))};
        dst[i].x *= 2;
        dst[i].y *= 2;
        src[i] = {static_cast<int>(v.tex_coord.x * tw), static_cast<int>(v.tex_coord.y * th)};
    }
    const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    std::array<Triangle, 2> triangles;
    for (int t = 0; t < 2; ++t) {
        Point d[3], s[3];
        for (int k = 0; k < 3; ++k) {
            d[k] = dst[corners[t][k]];
            s[k] = src[corners[t][k]];
        }
        // The texture coordinates reach the last texel, not one past it.
        const Wide maxX = std::max({s[0].x, s[1].x, s[2].x}),
                   minX = std::min({s[0].x, s[1].x, s[2].x});
        const Wide maxY = std::max({s[0].y, s[1].y, s[2].y}),
                   minY = std::min({s[0].y, s[1].y, s[2].y});
        for (Point& p : s) {
            if (maxX > minX && p.x == maxX) --p.x;
            if (maxY > minY && p.y == maxY) --p.y;
            p.x = std::min<Wide>(p.x, texels.width - 1);
            p.y = std::min<Wide>(p.y, texels.height - 1);
        }
        triangles[static_cast<std::size_t>(t)] = Triangle(d, s, w, h);
    }
    const Tint tint(quad[0].color);
    const bool tinted = tint.colour || tint.alpha;
    const std::uint32_t* from = texels.argb.data();
    const Wide rowPitch = texels.width;
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
        // Cleared only where no span falls (the two triangles' spans in a row meet or are apart).
        int cleared = 0;
        auto clearTo = [&](int x) {
            if (x > cleared)
                std::memset(row + cleared, 0,
                            static_cast<std::size_t>(x - cleared) * sizeof(std::uint32_t));
            cleared = std::max(cleared, x);
        };
        int spans[2][2];
        Wide ats[2][3];
        int count = 0;
        std::size_t which[2] = {0, 0};
        for (std::size_t t = 0; t < triangles.size(); ++t)
            if (triangles[t].span(y, spans[count][0], spans[count][1], ats[count]))
                which[count++] = t;
        const bool swap = count == 2 && spans[1][0] < spans[0][0];
        for (int k = 0; k < count; ++k) {
            const int i = swap ? 1 - k : k;
            const Triangle& t = triangles[which[i]];
            const Wide(&at)[3] = ats[i];
            const int x0 = spans[i][0], x1 = spans[i][1];
            clearTo(x0);
            Stepper u, v;
            u.start(at[0] * t.u0 + at[1] * t.u1 + t.uArea, t.stepX[0] * t.u0 + t.stepX[1] * t.u1,
                    t.area);
            v.start(at[0] * t.v0 + at[1] * t.v1 + t.vArea, t.stepX[0] * t.v0 + t.stepX[1] * t.v1,
                    t.area);
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = from[v.q * rowPitch + u.q];
                row[x] = tinted ? tint(p) : p;
                u.next();
                v.next();
            }
            cleared = std::max(cleared, x1);
            int first = x0, last = x1 - 1;
            while (first <= last && (row[first] >> 24) == 0) ++first;
            while (last >= first && (row[last] >> 24) == 0) --last;
            if (first > last) continue;
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, y);
            maxY = y;
        }
        clearTo(w);
    }
    if (maxX >= minX) shown = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    return true;
}

}  // namespace engine
