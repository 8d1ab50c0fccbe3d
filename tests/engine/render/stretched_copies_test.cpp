// Blended copies at another size, drawn in two steps (a stretch, then a blend at one texel a
// pixel): they look as SDL's own tinted, blended, stretched copy does, whatever part the clip
// shows, and nothing kept outlives its texture.

#include "engine/render/stretched_copies.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "software_canvas.h"

namespace engine {
namespace {

constexpr int kWidth = 320, kHeight = 240;

class StretchedCopiesTest : public rendertest::SoftwareCanvas {
protected:
    StretchedCopiesTest() : SoftwareCanvas(kWidth, kHeight) {}
    void SetUp() override {
        SoftwareCanvas::SetUp();
        if (HasFatalFailure()) return;
        // A soft disc with an alpha ramp across it, as a glow or a wheel's rim is drawn.
        std::vector<Uint32> texels(32 * 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int dx = x - 16, dy = y - 16;
                const int alpha = dx * dx + dy * dy > 15 * 15 ? 0 : std::min(255, 40 + 7 * x);
                texels[static_cast<std::size_t>(y * 32 + x)] = static_cast<Uint32>(alpha) << 24 |
                                                               static_cast<Uint32>(200 + y) << 16 |
                                                               static_cast<Uint32>(8 * x) << 8 | 90;
            }
        upload(texels, 32);
    }

    // SDL's own copy: tinted, blended and stretched in one.
    std::vector<std::uint8_t> sdlCopy(const SDL_Rect& place, SDL_Color tint) {
        clear();
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture_, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(picture_, tint.a);
        SDL_RenderCopy(sdl_, picture_, nullptr, &place);
        return pixels();
    }
    std::vector<std::uint8_t> painted(Painter& painter, const SDL_Rect& place, Color tint,
                                      const SDL_Rect* clip = nullptr) {
        clear();
        painter.beginCovered();
        painter.setClip(clip);
        const float x = static_cast<float>(place.x), y = static_cast<float>(place.y);
        const float r = x + static_cast<float>(place.w), b = y + static_cast<float>(place.h);
        painter.drawImage(picture_, {0, 0, 32, 32},
                          {Vec2{x, b}, Vec2{x, y}, Vec2{r, y}, Vec2{r, b}}, tint);
        painter.setClip(nullptr);
        return pixels();
    }
};

TEST_F(StretchedCopiesTest, ATintedPictureStretchedLooksAsSdlsOwnCopy) {
    Painter painter(sdl_);
    struct Case {
        const char* what;
        SDL_Rect place;
        Color tint;
    };
    const Case cases[] = {
        {"magnified, untinted", {20, 10, 200, 180}, Color::white()},
        {"magnified, tinted and translucent", {20, 10, 200, 180}, Color{1, 0.5f, 0.25f, 0.6f}},
        {"magnified unevenly, half off the screen", {200, 40, 170, 90}, Color{0.3f, 1, 1, 1}},
        {"squeezed on one axis", {10, 10, 200, 20}, Color{1, 1, 0.5f, 0.9f}},
    };
    for (const Case& c : cases) {
        const SDL_Color tint = toSdl(c.tint);
        const std::vector<std::uint8_t> expected = sdlCopy(c.place, tint);
        // The two steps round their blend apart from SDL's one by a level or two.
        EXPECT_LE(worst(painted(painter, c.place, c.tint), expected), 3) << c.what;
    }
}

TEST_F(StretchedCopiesTest, WhatTheClipShowsIsWhatTheWholeCopyShowsThere) {
    Painter painter(sdl_);
    const SDL_Rect place{20, 10, 200, 180};
    const Color tint{1, 0.5f, 0.25f, 0.8f};
    const std::vector<std::uint8_t> whole = painted(painter, place, tint);
    clear();
    const std::vector<std::uint8_t> background = pixels();
    // Most of the picture, as a frame drawn again within a large change shows it (a strip of it
    // goes as SDL copies it, whose clipping may pick other texels: not compared).
    const SDL_Rect clip{30, 20, 170, 150};
    for (const SDL_Rect shown : {clip, SDL_Rect{40, 60, 30, 30}}) {
        const std::vector<std::uint8_t> part = painted(painter, place, tint, &shown);
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool in =
                    x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h;
                for (int k = 0; k < 4; ++k) {
                    const std::size_t i = static_cast<std::size_t>((y * kWidth + x) * 4 + k);
                    int& most = in ? inside : outside;
                    most = std::max(most, std::abs(part[i] - (in ? whole[i] : background[i])));
                }
            }
        if (shown.w == clip.w) {
            EXPECT_EQ(inside, 0) << "the same pixels as the whole copy";
        }
        EXPECT_EQ(outside, 0) << shown.w << " wide: nothing drawn outside the clip";
    }
}

TEST_F(StretchedCopiesTest, TintedTexelsAreKeptOncePerTintAndGoWithTheirTexture) {
    StretchedCopies copies(sdl_);
    const SDL_Rect all{0, 0, 32, 32}, place{0, 0, 128, 128}, screen{0, 0, kWidth, kHeight};
    bool retargeted = false;
    EXPECT_NE(copies.stretch(picture_, all, place, {255, 128, 0, 255}, screen, retargeted).picture,
              nullptr);
    EXPECT_TRUE(retargeted);
    const std::size_t one = copies.bytes();
    EXPECT_EQ(one, 32u * 32u * 4u);
    copies.stretch(picture_, all, {0, 0, 140, 140}, {255, 128, 0, 255}, screen, retargeted);
    EXPECT_EQ(copies.bytes(), one) << "the same tint at another size";
    copies.stretch(picture_, all, place, {255, 255, 255, 255}, screen, retargeted);
    EXPECT_EQ(copies.bytes(), one) << "no tint: the texels as they are";
    copies.stretch(picture_, all, place, {0, 128, 0, 255}, screen, retargeted);
    EXPECT_EQ(copies.bytes(), 2 * one);
    copies.forget(picture_);
    EXPECT_EQ(copies.bytes(), 0u);
    // Copies it does not gain on go as they are, drawing nothing of their own.
    const SDL_Rect quarter{0, 0, 16, 16};
    const struct {
        const char* what;
        SDL_Rect source, place, visible;
    } asTheyAre[] = {
        {"at one texel a pixel", all, {0, 0, 32, 32}, screen},
        {"small", quarter, {0, 0, 40, 40}, screen},
        {"mostly clipped away", all, place, {0, 0, 40, 40}},
        {"mostly off the target", all, {-100, -100, 128, 128}, screen},
    };
    for (const auto& c : asTheyAre) {
        EXPECT_EQ(
            copies.stretch(picture_, c.source, c.place, {255, 128, 0, 255}, c.visible, retargeted)
                .picture,
            nullptr)
            << c.what;
        EXPECT_FALSE(retargeted) << c.what;
    }
    EXPECT_EQ(copies.bytes(), 0u);
}

}  // namespace
}  // namespace engine
