/*
 * Covers a rectangle by copying a cached one-colour texture down it, or returns false to leave the
 * filling to the caller. fill() decides whether copying pays and cuts the rectangle to what shows;
 * strip() finds, refills or makes the texture. The strips kept all share one width, and once the
 * cache is full the least recently used gives way to a new colour.
 */
#include "engine/render/solid_fills.h"

#include <algorithm>

namespace engine {
namespace {

// Rows narrower than a cache line take the renderer's plain loop, which is as fast.
constexpr int kLeastWidth = 16;
// Smaller translucent fills gain nothing from a copy.
constexpr long kLeastBlendedArea = 256 * 256;

SDL_Texture* makeStrip(SDL_Renderer* renderer, bool translucent, int width, int rows) {
    SDL_Texture* made =
        SDL_CreateTexture(renderer, translucent ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, width, rows);
    if (made) SDL_SetTextureBlendMode(made, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return made;
}

}  // namespace

void SolidFills::clear() {
    for (Strip& s : strips_) SDL_DestroyTexture(s.texture);
    strips_.clear();
    width_ = 0;
}

SDL_Texture* SolidFills::strip(std::uint32_t colour, bool translucent, int width) {
    if (width > width_) {
        // A wider target than before: every strip is made again at the new width.
        clear();
        width_ = width;
    }
    // A running count serves as the clock: with all eight strips last used at counts 1 to 8, a
    // ninth colour takes the one marked 1.
    ++uses_;
    for (Strip& s : strips_)
        if (s.colour == colour && s.translucent == translucent) {
            s.lastUsed = uses_;
            return s.texture;
        }
    Strip* slot = nullptr;
    if (strips_.size() < kStrips) {
        SDL_Texture* made = makeStrip(renderer_, translucent, width_, kRows);
        if (!made) return nullptr;
        slot = &strips_.emplace_back(Strip{made, 0, translucent, 0});
    } else {
        slot = &*std::min_element(
            strips_.begin(), strips_.end(),
            [](const Strip& a, const Strip& b) { return a.lastUsed < b.lastUsed; });
        if (slot->translucent != translucent) {
            // The other kind's texels cannot be refilled into this one's.
            SDL_DestroyTexture(slot->texture);
            slot->texture = makeStrip(renderer_, translucent, width_, kRows);
            slot->translucent = translucent;
            if (!slot->texture) {
                strips_.erase(strips_.begin() + (slot - strips_.data()));
                return nullptr;
            }
        }
    }
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(width_) * kRows, colour);
    if (SDL_UpdateTexture(slot->texture, nullptr, texels.data(), width_ * 4) != 0) {
        SDL_DestroyTexture(slot->texture);
        // The strip is dropped, so no later search can find it under a colour its texels do not
        // hold.
        strips_.erase(strips_.begin() + (slot - strips_.data()));
        return nullptr;
    }
    slot->colour = colour;
    slot->lastUsed = uses_;
    return slot->texture;
}

bool SolidFills::fill(const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& shown,
                      int outputWidth) {
    const bool translucent = colour.a < 255;
    // Measured on the whole rectangle, before clipping: 256 x 256 goes on, 256 x 255 is left to
    // the caller.
    if (translucent && static_cast<long>(rect.w) * rect.h < kLeastBlendedArea) return false;
    SDL_Rect pixels;
    // Nothing of it shows, so it counts as done.
    if (!SDL_IntersectRect(&rect, &shown, &pixels)) return true;
    if (pixels.w < kLeastWidth) return false;
    // Alpha is left out of the texel (red 0x12, green 0x34, blue 0x56 give 0xff123456) and set on
    // the texture below, so a fading veil reuses one strip at each alpha.
    const std::uint32_t texel =
        0xff000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
    SDL_Texture* texture = strip(texel, translucent, std::max(pixels.w, outputWidth));
    if (!texture) return false;
    if (translucent) SDL_SetTextureAlphaMod(texture, colour.a);
    // A part 80 rows high starting at y = 10 takes copies at 10, 42 and 74, of 32, 32 and 16 rows.
    for (int y = pixels.y; y < pixels.y + pixels.h; y += kRows) {
        const int rows = std::min(kRows, pixels.y + pixels.h - y);
        const SDL_Rect src{0, 0, pixels.w, rows}, dst{pixels.x, y, pixels.w, rows};
        if (SDL_RenderCopy(renderer_, texture, &src, &dst) != 0) return false;
    }
    return true;
}

}  // namespace engine
