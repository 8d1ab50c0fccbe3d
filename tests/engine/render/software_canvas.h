#pragma once
// SDL's software renderer over a surface of its own, with one square picture uploaded: what the
// tests of the painter's own ways of drawing compare with SDL's.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "screen_shots.h"

namespace rendertest {

class SoftwareCanvas : public ::testing::Test {
protected:
    SoftwareCanvas(int width, int height) : width_(width), height_(height) {}

    void SetUp() override {
        enginetest::useDummyDrivers();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
    }
    void TearDown() override {
        if (picture_) SDL_DestroyTexture(picture_);
        if (sdl_) SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    // `argb`: side x side texels, 0xAARRGGBB, row by row.
    void upload(const std::vector<Uint32>& argb, int side) {
        picture_ =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(picture_, nullptr, argb.data(), side * 4);
    }
    void clear() {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, 30, 60, 120, 255);
        SDL_RenderClear(sdl_);
    }
    std::vector<std::uint8_t> pixels() {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width_ * 4);
        return out;
    }
    // The largest difference of any channel of any pixel.
    static int worst(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
        return most;
    }

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* picture_ = nullptr;
};

}  // namespace rendertest
