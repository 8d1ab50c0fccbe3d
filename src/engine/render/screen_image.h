#pragma once
// A captured frame: RGB pixels of the whole screen, top row first, and its encodings (JPEG for
// the games' share pictures, PNG for screenshots).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/ui/color.h"

namespace engine {

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom

    bool empty() const { return width <= 0 || height <= 0; }
    // (0, 0) is the top-left pixel.
    Color at(int x, int y) const;
};

// JPEG through SDL2_image; nullopt, with a log line, when there is nothing to encode or the
// encoder fails.
std::optional<std::vector<std::uint8_t>> encodeScreenJpeg(const ScreenImage& image,
                                                          int quality = 75);

// Written atomically (a temporary file renamed over the target); false, with a log line, on
// failure.
bool saveScreenPng(const ScreenImage& image, const std::filesystem::path& path);

}  // namespace engine
