/*
 * Checks the JPEG and PNG encoders by decoding their output with libjpeg-turbo and libpng and
 * comparing it with the source pixels. JPEG loses detail, so it is held to a mean error, while PNG
 * must return each byte unchanged. Both encoders take a PixelView of size, format and optional row
 * stride, and the last test checks that views whose buffer cannot hold the image are refused with
 * an error text.
 */
#include "engine/io/image.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

namespace engine {
namespace {

// A smooth gradient with a bright square: what a screen looks like to a JPEG encoder.
std::vector<std::uint8_t> picture(int width, int height, std::size_t channels, std::size_t stride) {
    // Row padding keeps the value 0xEE, so an encoder that took padding for pixels would give a
    // visibly different picture.
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height), 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y) * stride +
                                      static_cast<std::size_t>(x) * channels];
            // The bounds are strict: at 96 by 64 the square covers x 25 to 47 and y 17 to 31.
            bool square = x > width / 4 && x < width / 2 && y > height / 4 && y < height / 2;
            // x is below width, so the result stays below 255 and the cast loses nothing.
            p[0] = square ? 250 : static_cast<std::uint8_t>(x * 255 / width);
            p[1] = square ? 250 : static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 90;
            // Alpha changes with each column, so a dropped or constant alpha channel would not
            // pass the PNG comparison.
            if (channels == 4) p[3] = static_cast<std::uint8_t>(x % 256);
        }
    return pixels;
}

TEST(ImageTest, JpegDecodesBackToTheScene) {
    const int width = 96, height = 64;
    const std::size_t stride = width * 3 + 5;  // padded rows, as renderers give them
    auto pixels = picture(width, height, 3, stride);
    std::string error;
    auto jpeg =
        encodeJpeg({pixels, width, height, PixelFormat::Rgb8, stride}, kDefaultJpegQuality, &error);
    ASSERT_TRUE(jpeg) << error;
    ASSERT_GT(jpeg->size(), 4u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);

    tjhandle decoder = tjInitDecompress();
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    ASSERT_EQ(
        tjDecompressHeader3(decoder, jpeg->data(), jpeg->size(), &w, &h, &subsampling, &colorspace),
        0);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    // The zero pitch passed below means tightly packed rows. That is why the decoded index uses y
    // * width while the source index uses the stride.
    std::vector<std::uint8_t> decoded(static_cast<std::size_t>(w * h * 3));
    ASSERT_EQ(
        tjDecompress2(decoder, jpeg->data(), jpeg->size(), decoded.data(), w, 0, h, TJPF_RGB, 0),
        0);
    tjDestroy(decoder);
    long totalError = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                totalError +=
                    std::abs(int(decoded[static_cast<std::size_t>((y * width + x) * 3 + c)]) -
                             int(pixels[static_cast<std::size_t>(y) * stride +
                                        static_cast<std::size_t>(x * 3 + c)]));
    // The sum runs over 96 * 64 * 3 = 18432 samples, so the limit of 4 allows a total just under
    // 73728.
    EXPECT_LT(double(totalError) / (width * height * 3), 4.0) << "mean error per channel";
}

TEST(ImageTest, PngIsLossless) {
    // With odd sizes an RGB row takes 99 bytes, which is no multiple of four, so hidden row
    // alignment would show.
    const int width = 33, height = 17;
    for (PixelFormat format : {PixelFormat::Rgb8, PixelFormat::Rgba8}) {
        std::size_t channels = format == PixelFormat::Rgba8 ? 4 : 3;
        auto pixels = picture(width, height, channels, width * channels);
        std::string error;
        auto png = encodePng({pixels, width, height, format}, &error);
        ASSERT_TRUE(png) << error;

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, png->data(), png->size()));
        // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from it.
        image.format = format == PixelFormat::Rgba8 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        std::vector<std::uint8_t> decoded(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr));
        EXPECT_EQ(image.width, unsigned(width));
        EXPECT_EQ(image.height, unsigned(height));
        EXPECT_EQ(decoded, pixels);
    }
}

TEST(ImageTest, BuffersThatDoNotHoldTheImageAreRefused) {
    // The buffer holds 300 bytes, exactly 10 by 10 in RGB. Eleven rows need 330 bytes and RGBA
    // needs 400, and a stride of 20 is shorter than the 30 bytes of one row.
    std::vector<std::uint8_t> pixels(10 * 10 * 3);
    struct Case {
        const char* what;
        PixelView view;
    };
    const Case cases[] = {
        {"no size", {pixels, 0, 10, PixelFormat::Rgb8}},
        {"negative", {pixels, -4, 10, PixelFormat::Rgb8}},
        {"too small", {pixels, 10, 11, PixelFormat::Rgb8}},
        {"rgba needs more", {pixels, 10, 10, PixelFormat::Rgba8}},
        {"stride under a row", {pixels, 10, 10, PixelFormat::Rgb8, 20}},
        {"empty buffer", {{}, 1, 1, PixelFormat::Rgb8}},
    };
    for (const Case& c : cases) {
        // Separate strings that start empty show that each encoder wrote its own message.
        std::string jpegError, pngError;
        EXPECT_FALSE(encodeJpeg(c.view, 75, &jpegError)) << c.what;
        EXPECT_FALSE(encodePng(c.view, &pngError)) << c.what;
        EXPECT_NE(jpegError, "") << c.what;
        EXPECT_NE(pngError, "") << c.what;
    }
}

}  // namespace
}  // namespace engine
