/*
 * Encodes a small two-coloured picture as JPEG and saves it as PNG, then decodes each result with
 * SDL_image and compares sampled pixels with the source. Sampling goes through SDL's pixel format,
 * so the checks hold whatever layout the decoder picks. Refused input and a failed write are
 * checked by both the return value and the logged error.
 */
#include "engine/render/screen_image.h"

#include <cstring>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "harness.h"

namespace engine {
namespace {

ScreenImage twoColours() {
    ScreenImage image{64, 32, {}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            bool left = x < 32;
            image.rgb.insert(image.rgb.end(),
                             {std::uint8_t(left ? 200 : 10), 40, std::uint8_t(left ? 30 : 220)});
        }
    return image;
}

Color pixelOf(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    // A 24-bit surface has three bytes a pixel: copying four could run past the last one, and the
    // zeroed p keeps the unused byte 0.
    std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return Color::bytes(r, g, b);
}

// JPEG is lossy, so each channel may be off by 0.05, about 12 levels of 255.
void expectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 0.05f);
    EXPECT_NEAR(a.g, b.g, 0.05f);
    EXPECT_NEAR(a.b, b.b, 0.05f);
}

TEST(ScreenImage, JpegDecodesToTheSamePicture) {
    ScreenImage image = twoColours();
    auto jpeg = encodeScreenJpeg(image, 90);
    ASSERT_TRUE(jpeg);
    ASSERT_GT(jpeg->size(), 2u);
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);
    SDL_Surface* back =
        IMG_Load_RW(SDL_RWFromConstMem(jpeg->data(), static_cast<int>(jpeg->size())), 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 32);
    // Both samples lie 24 pixels from the colour edge at x = 32, clear of any blur there.
    expectNear(pixelOf(back, 8, 8), image.at(8, 8));
    expectNear(pixelOf(back, 56, 24), image.at(56, 24));
    SDL_FreeSurface(back);
}

TEST(ScreenImage, PngIsWrittenWholeOrNotAtAll) {
    auto dir = enginetest::makeTempDir("wordgames-shot");
    ScreenImage image = twoColours();
    auto file = dir / "shots" / "a.png";
    // The test makes no shots folder itself, so saving has to create it.
    ASSERT_TRUE(saveScreenPng(image, file));
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "a.png.tmp"));
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    expectNear(pixelOf(back, 40, 3), image.at(40, 3));
    SDL_FreeSurface(back);

    LogCapture log;
    std::filesystem::create_directories(dir / "taken.png");  // a folder where the file should go
    EXPECT_FALSE(saveScreenPng(image, dir / "taken.png"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot write the screenshot"));
    EXPECT_FALSE(encodeScreenJpeg(ScreenImage{}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no screen image"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
