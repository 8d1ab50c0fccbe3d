// The painter's large translucent fills (a dialog's veil), drawn as copies of a strip: every pixel
// they cover blends as a fill of that colour would, in any colour and alpha, clipped or reaching
// off the screen, and no pixel outside them changes. Its opaque fills, copies of strips kept per
// colour, store exactly what SDL's own fill does.

#include "engine/render/painter.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Not a whole number of the veil's strips high, so the last copy is a short one.
constexpr int kWidth = 540, kHeight = 971;

PixelQuad quadOf(const SDL_Rect& r) {
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
    return {Vec2{x0, y1}, Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}};
}

class PainterVeilTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        painter_ = std::make_unique<Painter>(renderer_);
    }
    void TearDown() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Bands of colour across and down, so that each row and column blends over its own pixels.
    void drawScreen() {
        painter_->begin(Color::bytes(20, 40, 60));
        for (int i = 0; i < 12; ++i) {
            painter_->fillQuad(quadOf({0, i * 83, kWidth, 40}),
                               Color::bytes(200 - 15 * i, 30 + 17 * i, 120));
            painter_->fillQuad(quadOf({i * 47, 0, 20, kHeight}), Color::bytes(250, 250, 10 * i));
        }
    }
    std::vector<Uint32> pixels() {
        std::vector<Uint32> out(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4);
        return out;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

TEST_F(PainterVeilTest, AVeilBlendsEveryPixelItCoversAndNoOther) {
    struct Case {
        const char* what;
        SDL_Rect rect;
        SDL_Color colour;
        bool clipped;
        SDL_Rect clip;
    };
    const std::vector<Case> cases = {
        {"black over the whole screen", {0, 0, kWidth, kHeight}, {0, 0, 0, 150}, false, {}},
        {"the same colour at another alpha", {0, 0, kWidth, kHeight}, {0, 0, 0, 60}, false, {}},
        {"a new colour reaching off the screen",
         {-100, -70, kWidth + 300, kHeight + 200},
         {200, 30, 90, 100},
         false,
         {}},
        {"inside a clip", {0, 0, kWidth, kHeight}, {10, 220, 240, 180}, true, {33, 101, 400, 517}},
        {"a part of the screen, not the strip's width",
         {70, 250, 300, 400},
         {255, 255, 255, 90},
         false,
         {}},
        {"clipped away", {0, 0, kWidth, kHeight}, {0, 0, 0, 200}, true, {600, 0, 50, 50}},
    };
    for (const Case& c : cases) {
        drawScreen();
        const std::vector<Uint32> before = pixels();
        painter_->setClip(c.clipped ? &c.clip : nullptr);
        painter_->fillQuad(quadOf(c.rect),
                           Color::bytes(c.colour.r, c.colour.g, c.colour.b, c.colour.a));
        painter_->setClip(nullptr);
        const std::vector<Uint32> after = pixels();
        SDL_Rect covered;
        const SDL_Rect screen{0, 0, kWidth, kHeight};
        bool any = SDL_IntersectRect(&c.rect, &screen, &covered);
        if (any && c.clipped) any = SDL_IntersectRect(&covered, &c.clip, &covered);
        std::size_t wrong = 0;
        const float a = static_cast<float>(c.colour.a) / 255;
        const int channels[] = {c.colour.r, c.colour.g, c.colour.b};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                const SDL_Point p{x, y};
                if (!any || !SDL_PointInRect(&p, &covered)) {
                    wrong += after[i] != before[i];
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    const int shift = 16 - 8 * k;
                    const float below = static_cast<float>(before[i] >> shift & 0xFF);
                    const float blend = static_cast<float>(channels[k]) * a + below * (1 - a);
                    const float got = static_cast<float>(after[i] >> shift & 0xFF);
                    if (std::abs(got - blend) > 2) {
                        ++wrong;
                        break;
                    }
                }
            }
        EXPECT_EQ(wrong, 0u) << c.what;
    }
}

TEST_F(PainterVeilTest, OpaqueFillsStoreWhatSdlsFillDoes) {
    struct Case {
        const char* what;
        SDL_Rect rect;
        bool clipped;
        SDL_Rect clip;
    };
    const std::vector<Case> cases = {
        {"a panel's narrow side", {50, 100, 24, 632}, false, {}},
        {"a panel's middle", {50, 100, 432, 632}, false, {}},
        {"narrower than a cache line", {7, 9, 5, 300}, false, {}},
        {"reaching off the screen", {-40, kHeight - 50, kWidth + 80, 200}, false, {}},
        {"inside a clip", {0, 0, kWidth, kHeight}, true, {33, 101, 400, 517}},
        {"clipped away", {0, 0, kWidth, kHeight}, true, {600, 0, 50, 50}},
    };
    // More colours than strips are kept, so strips are filled again on the way, and a veil of
    // a colour of its own before each takes a strip of the other kind.
    for (int colour = 0; colour < 12; ++colour)
        for (const Case& c : cases) {
            const Color fill = Color::bytes(17 * colour, 250 - 13 * colour, 90 + colour);
            const SDL_Color sdl = toSdl(fill);
            painter_->fillQuad(quadOf({0, 0, kWidth, kHeight}),
                               Color::bytes(200 - 11 * colour, 30, 9 * colour, 128));
            drawScreen();
            SDL_RenderSetClipRect(renderer_, c.clipped ? &c.clip : nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, 255);
            SDL_RenderFillRect(renderer_, &c.rect);
            SDL_RenderSetClipRect(renderer_, nullptr);
            const std::vector<Uint32> expected = pixels();
            drawScreen();
            painter_->setClip(c.clipped ? &c.clip : nullptr);
            painter_->fillQuad(quadOf(c.rect), fill);
            painter_->setClip(nullptr);
            EXPECT_EQ(pixels(), expected) << c.what << ", colour " << colour;
        }
    // A background cleared where something changed, the same way.
    drawScreen();
    const SDL_Rect dirty{90, 333, 101, 77};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 20, 40, 60, 255);
    SDL_RenderFillRect(renderer_, &dirty);
    const std::vector<Uint32> expected = pixels();
    drawScreen();
    painter_->clearRect(dirty, Color::bytes(20, 40, 60));
    EXPECT_EQ(pixels(), expected);
}

}  // namespace
}  // namespace engine
