/*
 * Draws the sprites of the Riddle screens pixel by pixel on a Raster, from shape formulas instead
 * of image files. The functions share one pattern: build a key from the parameters, then pass
 * drawnSprite that key and a lambda that paints and returns the canvas. Pixels are tested at their
 * centres, and a signed distance to the outline becomes a coverage between 0 and 1, which smooths
 * the edges. Disc, ring and turn-back arrow are painted white, while tiles and the wheel take
 * their colours from the caller, so those colours are part of their keys.
 */
#include "riddle/scenes/riddle_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/raster.h"

namespace riddle::scenes {

namespace {

using engine::edgeCoverage;
using engine::Raster;
using engine::RasterColor;
using engine::roundedRectDistance;

constexpr RasterColor kWhite = RasterColor::bytes(255, 255, 255);

constexpr const char* kFolder = "riddle-art";

// Writes a colour as two hex digits per channel, in the order r, g, b, a. Channels are cut, not
// rounded: 0.5 * 255 = 127.5 becomes 127, or "7f". Four ints need at most 32 digits plus the
// terminator, so the buffer of 40 holds even channels outside 0 to 1.
std::string colourKey(engine::Color c) {
    char text[40];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", static_cast<int>(c.r * 255),
                  static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                  static_cast<int>(c.a * 255));
    return text;
}

}  // namespace

engine::SpritePtr tileSprite(const TileArt& art, int width, int height, float radius, bool sliced) {
    // The key has to tell apart the tiles that differ in pixels or border, so a new field of
    // TileArt that changes the drawing must be added here too. The trailing "s" separates a sliced
    // tile from a plain one with the same pixels.
    const std::string key = "tile-" + colourKey(art.top) + colourKey(art.bottom) +
                            colourKey(art.rim) + colourKey(art.lip) + "-" +
                            std::to_string(static_cast<int>(art.rimWidth)) + "-" +
                            std::to_string(static_cast<int>(art.lipHeight)) + "-" +
                            std::to_string(width) + "x" + std::to_string(height) + "-" +
                            std::to_string(static_cast<int>(radius)) + (sliced ? "s" : "");
    engine::SpriteBorder border;
    if (sliced) {
        // The stretchable middle must start beyond the round corners, and the side with the lip
        // needs the lip's height on top. Radius 20 and lip 12 give 22 on three sides and 34 on the
        // second.
        const float b = std::ceil(radius + 2);
        border = {b, std::ceil(b + art.lipHeight), b, b};
    }
    // The parameters are captured by value, so the drawing does not depend on the caller's TileArt
    // still existing.
    return engine::drawnSprite(kFolder, key, border, [art, width, height, radius] {
        Raster canvas(width, height);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float faceBottom = h - art.lipHeight;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The lip: the whole tile shape, seen below the face.
                if (art.lipHeight > 0)
                    canvas.blend(x, y, RasterColor::of(art.lip),
                                 edgeCoverage(roundedRectDistance(px, py, 0, 0, w, h, radius)));
                // Negative inside the face, zero on its outline. The face is shorter than the tile
                // by the lip: height 100 with a lip of 12 ends the face at 88.
                const float d = roundedRectDistance(px, py, 0, 0, w, faceBottom, radius);
                // The max avoids a division by zero when the lip is as tall as the tile, and the
                // clamp holds the bottom colour in the rows below the face.
                const float t = std::clamp(py / std::max(faceBottom, 1.f), 0.f, 1.f);
                engine::Color face = engine::lerp(art.top, art.bottom, t);
                // The rim fades in over one pixel. With a rimWidth of 3, a distance of -3 is still
                // pure face, -2.5 is half rim and from -2 outwards it is all rim.
                if (art.rimWidth > 0 && d > -art.rimWidth)
                    face = engine::lerp(face, art.rim, std::clamp(d + art.rimWidth, 0.f, 1.f));
                // Blended after the lip, so the face lies over it and the lip stays in view below
                // faceBottom.
                canvas.blend(x, y, RasterColor::of(face), edgeCoverage(d));
            }
        }
        return canvas;
    });
}

engine::SpritePtr discSprite(float softness) {
    return engine::drawnSprite(
        kFolder, "disc-" + std::to_string(static_cast<int>(softness * 100)), {}, [softness] {
            constexpr int kSize = 128;
            Raster canvas(kSize, kSize);
            const float r = kSize / 2.f;
            // Width of the fade in pixels, at least one so that a sharp disc is still smoothed and
            // the division below is defined. With r = 64, softness 0.6 gives 37.8 and softness 1
            // gives 63, a fade over the whole radius.
            const float soft = std::max(1.f, softness * (r - 1));
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // Distance past a circle of radius 63, one pixel less than half the canvas,
                    // which leaves room for the edge to fade out.
                    const float d = std::hypot(static_cast<float>(x) + 0.5f - r,
                                               static_cast<float>(y) + 0.5f - r) -
                                    (r - 1);
                    // Nothing outside the rim, full strength `soft` pixels inside it.
                    canvas.blend(x, y, kWhite, std::clamp((0.5f - d) / soft, 0.f, 1.f));
                }
            return canvas;
        });
}

engine::SpritePtr wheelFaceSprite(const std::array<engine::Color, 6>& colours, engine::Color rim,
                                  float rimWidth) {
    std::string key =
        "wheel-" + colourKey(rim) + "-" + std::to_string(static_cast<int>(rimWidth * 1000));
    // The order of the colours counts, since the same six in another order make a different wheel.
    for (const engine::Color& c : colours) key += "-" + colourKey(c);
    return engine::drawnSprite(kFolder, key, {}, [colours, rim, rimWidth] {
        constexpr int kSize = 256;
        constexpr float kSector = std::numbers::pi_v<float> / 3;
        Raster canvas(kSize, kSize);
        const float r = kSize / 2.f;
        const float soft = std::max(1.f, 0.02f * (r - 1));
        const float inner = (r - 1) * (1 - rimWidth);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - r,
                            dy = static_cast<float>(y) + 0.5f - r;
                const float distance = std::hypot(dx, dy);
                // Clockwise from the top, in sectors: sector k spans k - 0.5 to k + 0.5.
                float turn = std::atan2(dx, -dy) / kSector;
                // Brings turn from -3 to 3 into the range -0.5 to 5.5, so that sector 0 keeps both
                // of its halves around the top. A point 60 degrees left of the top has turn -1,
                // which becomes 5 and falls in sector 5.
                if (turn < -0.5f) turn += 6;
                // The remainder keeps the index within 0 to 5 when rounding lifts turn to exactly
                // 5.5.
                const int k = static_cast<int>(std::floor(turn + 0.5f)) % 6;
                // The edge to the nearer neighbour blends over a pixel, half each on the line.
                const float offset = turn - static_cast<float>(k);
                // Adding 5 modulo 6 steps back one sector without going negative: k = 0 with
                // offset -0.2 gives 5, with offset 0.2 it gives 1.
                const int next = (k + (offset < 0 ? 5 : 1)) % 6;
                // Distance in pixels from the point to the line between the two sectors. It is 0
                // on the line, where both colours mix half and half, and from half a pixel away
                // the sector's own colour is pure.
                const float apart = distance * std::sin((0.5f - std::abs(offset)) * kSector);
                engine::Color face = engine::lerp(colours[static_cast<std::size_t>(k)],
                                                  colours[static_cast<std::size_t>(next)],
                                                  std::clamp(0.5f - apart, 0.f, 0.5f));
                face =
                    engine::lerp(face, rim, std::clamp((distance - inner + 0.5f) / soft, 0.f, 1.f));
                // Opacity comes from the coverage below alone, so the alpha of the colours passed
                // in has no effect on the wheel.
                face.a = 1;
                canvas.blend(x, y, RasterColor::of(face),
                             std::clamp((0.5f - (distance - (r - 1))) / soft, 0.f, 1.f));
            }
        return canvas;
    });
}

engine::SpritePtr ringSprite(float thickness) {
    return engine::drawnSprite(
        kFolder, "ring-" + std::to_string(static_cast<int>(thickness * 100)), {}, [thickness] {
            constexpr int kSize = 128;
            Raster canvas(kSize, kSize);
            const float r = kSize / 2.f - 1;
            const float inner = r * (1 - thickness);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const float d = std::hypot(static_cast<float>(x) + 0.5f - kSize / 2.f,
                                               static_cast<float>(y) + 0.5f - kSize / 2.f);
                    // A pixel must lie inside the outer circle and outside the inner one, so the
                    // smaller coverage wins. Thickness 0.18 puts the inner edge at 63 * 0.82 =
                    // 51.66.
                    const float cover = std::min(edgeCoverage(d - r), edgeCoverage(inner - d));
                    canvas.blend(x, y, kWhite, cover);
                }
            return canvas;
        });
}

engine::SpritePtr turnBackSprite() {
    return engine::drawnSprite(kFolder, "turn-back", {}, [] {
        constexpr int kSize = 128;
        constexpr float kPi = 3.14159265f;
        Raster canvas(kSize, kSize);
        const float outer = 54, thickness = 15, middle = outer - thickness / 2;
        // The ring leaves a gap left of the top; the arrowhead at the top points into the gap.
        const float gapFrom = kPi / 2, gapTo = kPi / 2 + 0.75f;
        const float headLength = 30, headHalfWidth = 21;
        auto inside = [&](float x, float y) {
            const float r = std::hypot(x, y);
            float a = std::atan2(y, x);
            // Moves the angle from -pi..pi to 0..2 pi, so the gap is one plain interval, from 90
            // to about 133 degrees.
            if (a < 0) a += 2 * kPi;
            if (r <= outer && r >= outer - thickness && (a < gapFrom || a > gapTo)) return true;
            // The head: a triangle from the ring's end at the top, pointing left.
            const float bx = x, by = y - middle;
            if (bx > 0 || bx < -headLength) return false;
            // The half width shrinks evenly from 21 at the ring's end to 0 at the tip: halfway, at
            // bx = -15, it is 10.5.
            return std::abs(by) <= headHalfWidth * (1 + bx / headLength);
        };
        // The shape is written with the centre at the origin and y up.
        canvas.fill(0, 0, kSize, kSize, kWhite, [&](double x, double y) {
            // Canvas rows grow downwards, so y is subtracted from the centre: canvas point (64,
            // 17.5) becomes (0, 46.5), the middle of the ring at the top.
            return inside(static_cast<float>(x) - kSize / 2.f, kSize / 2.f - static_cast<float>(y));
        });
        return canvas;
    });
}

}  // namespace riddle::scenes
