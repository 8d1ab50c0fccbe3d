#pragma once
// JPEG and PNG encoding of pixel buffers (libjpeg-turbo, libpng): screen captures and shared
// pictures become files without the io layer knowing about windows or renderers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat { Rgb8, Rgba8 };

// Rows top to bottom, `stride` bytes apart (0 = tightly packed).
struct PixelView {
    std::span<const std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgb8;
    std::size_t stride = 0;
};

// The quality of the games' runtime encoder when none is given.
inline constexpr int kDefaultJpegQuality = 75;

// Nullopt, with the reason in `error` when given, for an empty or too small buffer or an
// encoder failure. JPEG drops alpha.
std::optional<std::vector<std::uint8_t>> encodeJpeg(const PixelView& image,
                                                    int quality = kDefaultJpegQuality,
                                                    std::string* error = nullptr);
std::optional<std::vector<std::uint8_t>> encodePng(const PixelView& image,
                                                   std::string* error = nullptr);

}  // namespace engine
