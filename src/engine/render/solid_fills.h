#pragma once
// Fills of one colour, drawn as copies of a strip of that colour, one under the other.
// - Opaque: the software renderer fills a rectangle with non-temporal stores, a few pixels of a
//   cache line at a time on each row, so a panel's narrow side costs as much as a whole screen, and
//   whatever is blended over the fill next reads it back from memory. A plain copy of the same
//   texels writes the same pixels through the cache, several times faster for all but the widest.
// - Translucent and large (a dialog's veil over the screen): the software renderer blends a copy
//   with the fill's one alpha several times faster than it blends a fill, and many times faster
//   than a copy tinted by colour modulation. Its strip has no alpha channel, so that the copy's
//   one alpha holds for every pixel.
// Strips, not textures of the screen's size: a new colour refills a few rows, not a whole screen.

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

class SolidFills {
public:
    explicit SolidFills(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SolidFills() { clear(); }
    SolidFills(const SolidFills&) = delete;
    SolidFills& operator=(const SolidFills&) = delete;

    // `rect` (pixels) filled with the colour, blended by its alpha; false when it is better or only
    // possible filled as it is. `shown`: the part of the target the fill can reach (the output,
    // within the renderer's clip); `outputWidth`: the target's, which the strips are made as wide
    // as.
    bool fill(const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& shown, int outputWidth);
    // The strips go (the renderer lost its textures).
    void clear();

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        std::uint32_t colour = 0;
        bool translucent = false;  // no alpha channel, blended with the copy's alpha
        std::uint64_t lastUsed = 0;
    };
    // A strip of the colour at least `width` wide, made or refilled when none is.
    SDL_Texture* strip(std::uint32_t colour, bool translucent, int width);

    static constexpr int kRows = 32;
    static constexpr std::size_t kStrips = 8;
    SDL_Renderer* renderer_;
    std::vector<Strip> strips_;
    int width_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
