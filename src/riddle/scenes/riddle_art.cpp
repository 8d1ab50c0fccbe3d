#include "riddle/scenes/riddle_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/image.h"

namespace riddle::scenes {

namespace {

struct Canvas {
    int width, height;
    std::vector<std::uint8_t> rgba;
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    // Paints `c` over the pixel with `coverage` (0 to 1), straight alpha.
    void blend(int x, int y, engine::Color c, float coverage) {
        const float a = std::clamp(c.a * coverage, 0.f, 1.f);
        if (a <= 0) return;
        std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        const float da = p[3] / 255.f;
        const float oa = a + da * (1 - a);
        auto channel = [&](int i, float src) {
            const float dst = p[i] / 255.f;
            const float out = (src * a + dst * da * (1 - a)) / oa;
            p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.f, 1.f) * 255));
        };
        channel(0, c.r);
        channel(1, c.g);
        channel(2, c.b);
        p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
};

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

float coverageOf(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

// The sprite drawn once per process under `key`.
template <typename Draw>
engine::SpritePtr remembered(const std::string& key, engine::SpriteBorder border, Draw draw) {
    static std::mutex lock;
    static std::map<std::string, engine::SpritePtr> made;
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = made.find(key); it != made.end()) return it->second;
    const Canvas canvas = draw();
    std::string error;
    auto png = engine::encodePng(
        {canvas.rgba, canvas.width, canvas.height, engine::PixelFormat::Rgba8, 0}, &error);
    if (!png) {
        engine::log::error("Riddle art '" + key + "' could not be drawn: " + error);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>();
    texture->key = "riddle-art/" + key;
    texture->width = canvas.width;
    texture->height = canvas.height;
    texture->bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*png));
    engine::SpritePtr sprite = engine::makeSprite(std::move(texture), key, border);
    made[key] = sprite;
    return sprite;
}

std::string colourKey(engine::Color c) {
    char text[40];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", static_cast<int>(c.r * 255),
                  static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                  static_cast<int>(c.a * 255));
    return text;
}

}  // namespace

engine::SpritePtr tileSprite(const TileArt& art, int width, int height, float radius, bool sliced) {
    const std::string key = "tile-" + colourKey(art.top) + colourKey(art.bottom) +
                            colourKey(art.rim) + colourKey(art.lip) + "-" +
                            std::to_string(static_cast<int>(art.rimWidth)) + "-" +
                            std::to_string(static_cast<int>(art.lipHeight)) + "-" +
                            std::to_string(width) + "x" + std::to_string(height) + "-" +
                            std::to_string(static_cast<int>(radius)) + (sliced ? "s" : "");
    engine::SpriteBorder border;
    if (sliced) {
        const float b = std::ceil(radius + 2);
        border = {b, std::ceil(b + art.lipHeight), b, b};
    }
    return remembered(key, border, [&] {
        Canvas canvas(width, height);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float faceBottom = h - art.lipHeight;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The lip: the whole tile shape, seen below the face.
                if (art.lipHeight > 0)
                    canvas.blend(x, y, art.lip,
                                 coverageOf(roundedRectDistance(px, py, 0, 0, w, h, radius)));
                const float d = roundedRectDistance(px, py, 0, 0, w, faceBottom, radius);
                const float t = std::clamp(py / std::max(faceBottom, 1.f), 0.f, 1.f);
                engine::Color face = engine::lerp(art.top, art.bottom, t);
                if (art.rimWidth > 0 && d > -art.rimWidth)
                    face = engine::lerp(face, art.rim, std::clamp(d + art.rimWidth, 0.f, 1.f));
                canvas.blend(x, y, face, coverageOf(d));
            }
        }
        return canvas;
    });
}

engine::SpritePtr discSprite(float softness) {
    return remembered("disc-" + std::to_string(static_cast<int>(softness * 100)), {}, [&] {
        constexpr int kSize = 128;
        Canvas canvas(kSize, kSize);
        const float r = kSize / 2.f;
        const float soft = std::max(1.f, softness * (r - 1));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) -
                    (r - 1);
                // Nothing outside the rim, full strength `soft` pixels inside it.
                canvas.blend(x, y, engine::Color::white(), std::clamp((0.5f - d) / soft, 0.f, 1.f));
            }
        return canvas;
    });
}

engine::SpritePtr ringSprite(float thickness) {
    return remembered("ring-" + std::to_string(static_cast<int>(thickness * 100)), {}, [&] {
        constexpr int kSize = 128;
        Canvas canvas(kSize, kSize);
        const float r = kSize / 2.f - 1;
        const float inner = r * (1 - thickness);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - kSize / 2.f,
                                           static_cast<float>(y) + 0.5f - kSize / 2.f);
                const float cover = std::min(coverageOf(d - r), coverageOf(inner - d));
                canvas.blend(x, y, engine::Color::white(), cover);
            }
        return canvas;
    });
}

engine::SpritePtr turnBackSprite() {
    return remembered("turn-back", {}, [] {
        constexpr int kSize = 128;
        constexpr float kPi = 3.14159265f;
        Canvas canvas(kSize, kSize);
        const float outer = 54, thickness = 15, middle = outer - thickness / 2;
        // The ring leaves a gap left of the top; the arrowhead at the top points into the gap.
        const float gapFrom = kPi / 2, gapTo = kPi / 2 + 0.75f;
        const float headLength = 30, headHalfWidth = 21;
        auto inside = [&](float x, float y) {
            const float r = std::hypot(x, y);
            float a = std::atan2(y, x);
            if (a < 0) a += 2 * kPi;
            if (r <= outer && r >= outer - thickness && (a < gapFrom || a > gapTo)) return true;
            // The head: a triangle from the ring's end at the top, pointing left.
            const float bx = x, by = y - middle;
            if (bx > 0 || bx < -headLength) return false;
            return std::abs(by) <= headHalfWidth * (1 + bx / headLength);
        };
        constexpr int kSamples = 4;
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float x =
                            static_cast<float>(px) + (sx + 0.5f) / kSamples - kSize / 2.f;
                        const float y =
                            kSize / 2.f - (static_cast<float>(py) + (sy + 0.5f) / kSamples);
                        hits += inside(x, y);
                    }
                canvas.blend(px, py, engine::Color::white(),
                             static_cast<float>(hits) / (kSamples * kSamples));
            }
        return canvas;
    });
}

}  // namespace riddle::scenes
