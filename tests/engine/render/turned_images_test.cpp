// A picture at an angle met once (a wheel spinning) is drawn into a scratch picture and copied from
// there: on the target it looks as its triangles blended in place, at every angle, large or small,
// and drawn again at the same angle (a picture kept) it looks the same. Drawn on the CPU from its
// texels it falls on the pixels SDL's triangles cover, with their texels and tint.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "engine/render/texel_triangles.h"
#include "software_canvas.h"

namespace engine {
namespace {

constexpr int kWidth = 320, kHeight = 320;
constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};

class TurnedOnceTest : public rendertest::SoftwareCanvas {
protected:
    TurnedOnceTest() : SoftwareCanvas(kWidth, kHeight) {}
    void SetUp() override {
        SoftwareCanvas::SetUp();
        if (HasFatalFailure()) return;
        // Sectors of colour with a soft round edge, as the wheel's face is.
        std::vector<Uint32> texels(64 * 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float d =
                    std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
                const int alpha = static_cast<int>(std::clamp((31.5f - d) * 128, 0.f, 255.f));
                texels[static_cast<std::size_t>(y * 64 + x)] =
                    static_cast<Uint32>(alpha) << 24 | (x < y ? 0xe04020u : 0x2080f0u);
            }
        upload(texels, 64);
    }

    static std::array<SDL_Vertex, 4> quad(float degrees, float half) {
        const float a = degrees * 3.14159265f / 180, c = std::cos(a) * half, s = std::sin(a) * half;
        const float corners[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        std::array<SDL_Vertex, 4> q{};
        for (int k = 0; k < 4; ++k) {
            const float x = corners[k][0], y = corners[k][1];
            q[static_cast<std::size_t>(k)] = {{160.3f + x * c - y * s, 150.6f + x * s + y * c},
                                              {255, 255, 255, 230},
                                              {uv[k][0], uv[k][1]}};
        }
        return q;
    }
    std::vector<std::uint8_t> inPlace(const std::array<SDL_Vertex, 4>& q) {
        clear();
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl_, picture_, q.data(), 4, kIndices, 6);
        return pixels();
    }
    std::vector<std::uint8_t> painted(Painter& painter, const std::array<SDL_Vertex, 4>& q) {
        clear();
        painter.beginCovered();
        painter.drawTurned(picture_, q);
        painter.endFrame();
        return pixels();
    }
};

TEST_F(TurnedOnceTest, APictureMetOnceLooksAsItsTrianglesBlendedInPlace) {
    Painter painter(sdl_);
    for (const float half : {100.f, 20.f}) {
        for (float degrees = 3; degrees < 360; degrees += 47) {
            const std::array<SDL_Vertex, 4> q = quad(degrees, half);
            // The copy rounds its blend apart from the triangles' by a level or two.
            EXPECT_LE(worst(painted(painter, q), inPlace(q)), 2)
                << half << " pixels from the middle, at " << degrees << " degrees";
        }
    }
    // Met again at one angle it is kept, and looks as it did met once, also reaching off the
    // target (where SDL's triangles in place sample apart from the same triangles unclipped).
    for (const float half : {100.f, 120.f}) {
        // (Another angle for each: a picture kept at one angle stands in for it at other sizes.)
        const std::array<SDL_Vertex, 4> q = quad(half / 4, half);
        const std::vector<std::uint8_t> once = painted(painter, q);
        EXPECT_EQ(worst(painted(painter, q), once), 0) << half << ": kept";
        EXPECT_EQ(worst(painted(painter, q), once), 0) << half << ": copied as kept";
    }
}

// A smooth picture (each channel at most 4 levels from a texel to the next) with a soft edge
// along its left side, drawn unblended: through SDL's triangles into a cleared target, and on the
// CPU.
TEST_F(TurnedOnceTest, TexelTrianglesFallOnSdlsPixelsWithItsTexels) {
    constexpr int kSide = 64;
    Texels texels{kSide, kSide, std::vector<std::uint32_t>(kSide * kSide)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            texels.argb[static_cast<std::size_t>(y * kSide + x)] =
                static_cast<std::uint32_t>(std::min(255, 4 * x)) << 24 |
                static_cast<std::uint32_t>(4 * x) << 16 | static_cast<std::uint32_t>(4 * y) << 8 |
                static_cast<std::uint32_t>(255 - 2 * (x + y));
    SDL_Texture* smooth =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    ASSERT_NE(smooth, nullptr);
    SDL_UpdateTexture(smooth, nullptr, texels.argb.data(), kSide * 4);
    SDL_SetTextureBlendMode(smooth, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    ASSERT_NE(target, nullptr);
    std::vector<std::uint32_t> sdl(kWidth * kHeight), ours(kWidth * kHeight);
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 230}, {200, 120, 60, 255}};
    for (const float half : {150.f, 90.f, 31.f})
        for (const float degrees : {0.5f, 7.f, 30.f, 45.f, 60.f, 89.f, 135.f, 200.f, 271.f, 333.f})
            for (const SDL_Color tint : tints) {
                std::array<SDL_Vertex, 4> q = quad(degrees, half);
                for (SDL_Vertex& v : q) v.color = tint;
                SDL_SetRenderTarget(sdl_, target);
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
                SDL_RenderClear(sdl_);
                SDL_RenderGeometry(sdl_, smooth, q.data(), 4, kIndices, 6);
                SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, sdl.data(),
                                     kWidth * 4);
                SDL_SetRenderTarget(sdl_, nullptr);
                SDL_Rect shown{};
                ASSERT_TRUE(drawTexelTriangles(texels, q, 0, 0, ours.data(), kWidth, kWidth,
                                               kHeight, shown));
                int worst = 0;
                bool outside = false;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        const std::uint32_t a = sdl[static_cast<std::size_t>(y * kWidth + x)],
                                            b = ours[static_cast<std::size_t>(y * kWidth + x)];
                        for (int shift = 0; shift < 32; shift += 8)
                            worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                                             static_cast<int>(b >> shift & 0xFF)));
                        const SDL_Point p{x, y};
                        outside = outside || ((b >> 24) != 0 && !SDL_PointInRect(&p, &shown));
                    }
                // One texel apart at most (SDL's own rounding may differ by version).
                EXPECT_LE(worst, 4) << half << " pixels from the middle, at " << degrees
                                    << " degrees, tint alpha " << int{tint.a};
                EXPECT_FALSE(outside) << half << ", " << degrees << ": shown too small";
            }
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(smooth);
}

}  // namespace
}  // namespace engine
