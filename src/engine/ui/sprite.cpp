/*
 * Maps a sprite's pixel rectangle to texture coordinates, builds whole-texture sprites and reads a
 * PNG's size from its first 24 bytes without decoding the picture.
 */
#include "engine/ui/sprite.h"

#include <array>
#include <fstream>

namespace engine {

Vec2 Sprite::uvMin() const {
    // Without a usable size the corners fall back to 0 and 1, the whole texture, which also avoids
    // dividing by zero.
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0, 0};
    return {float(rect.x) / float(texture->width), float(rect.y) / float(texture->height)};
}

Vec2 Sprite::uvMax() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) return {1, 1};
    return {float(rect.x + rect.width) / float(texture->width),
            float(rect.y + rect.height) / float(texture->height)};
}

SpritePtr makeSprite(std::shared_ptr<const Texture> texture, std::string name,
                     SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read before the next line moves the pointer away.
    if (texture) s->rect = {0, 0, texture->width, texture->height};
    s->texture = std::move(texture);
    s->border = border;
    return s;
}

ImageSize pngSize(const std::uint8_t* data, std::size_t size) {
    // The signature, then the IHDR chunk whose first fields are the width and height.
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4).
    if (!data || size < 24) return {};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (data[i] != kSignature[i]) return {};
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return {};
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(data[at]) << 24) | (std::uint32_t(data[at + 1]) << 16) |
               (std::uint32_t(data[at + 2]) << 8) | std::uint32_t(data[at + 3]);
    };
    // PNG integers are big-endian: 00 00 01 00 reads as 256. Sides above 65536 are rejected, so
    // the casts to int cannot overflow.
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return {};
    return {int(w), int(h)};
}

ImageSize pngFileSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, 24> head{};
    // A file shorter than the header fails here and yields {0, 0}.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
    return pngSize(head.data(), head.size());
}

}  // namespace engine
