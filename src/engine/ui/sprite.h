#pragma once
// Pictures as the widgets use them. A Texture is one encoded image (a PNG file in the resources
// or PNG bytes from a bundle) that the renderer decodes and uploads once, known by its key. A
// Sprite is a rectangle of a texture with a slicing border.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Texture {
    // Unique per image: the resource file path, or "bundle-name/entry-name" for bundle entries.
    std::string key;
    int width = 0, height = 0;  // pixels, from the image header
    // Exactly one of these holds the image.
    std::filesystem::path file;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // encoded PNG
    // Pixels drawn by the program, RGBA, 4 bytes each, rows top down: uploaded as they are.
    std::shared_ptr<const std::vector<std::uint8_t>> rgba;
};

// Pixel rectangle inside a texture, origin at the texture's top-left corner, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Slicing border in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    PixelRect rect;
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    Vec2 pixelSize() const { return {float(rect.width), float(rect.height)}; }
    // Texture coordinates of the rectangle's corners: (0, 0) is the texture's top left.
    Vec2 uvMin() const;  // left, top
    Vec2 uvMax() const;  // right, bottom
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite covering a whole texture.
SpritePtr makeSprite(std::shared_ptr<const Texture> texture, std::string name = {},
                     SpriteBorder border = {});

// Width and height from a PNG's header; nullopt-like {0, 0} when the bytes are not a PNG.
struct ImageSize {
    int width = 0, height = 0;
    bool valid() const { return width > 0 && height > 0; }
};
ImageSize pngSize(const std::uint8_t* data, std::size_t size);
ImageSize pngFileSize(const std::filesystem::path& file);

}  // namespace engine
