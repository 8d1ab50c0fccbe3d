#pragma once
// Opaque fills of one colour, drawn as copies of a strip of that colour, one under the other. The
// software renderer fills a rectangle with non-temporal stores, a few pixels of a cache line at a
// time on each row: a panel's narrow side costs as much as a whole screen, and whatever is blended
// over the fill next reads it back from memory. A plain copy of the same texels writes the same
// pixels through the cache, several times faster for all but the widest fills.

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

    // `rect` (pixels) filled with the colour, opaque; false when it is better or only possible
    // filled as it is. `shown`: the part of the target the fill can reach (the output, within the
    // renderer's clip); `outputWidth`: the target's, which the strips are made as wide as.
    bool fill(const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& shown, int outputWidth);
    // The strips go (the renderer lost its textures).
    void clear();

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        std::uint32_t colour = 0;
        std::uint64_t lastUsed = 0;
    };
    // A strip of the colour at least `width` wide, made or refilled when none is.
    SDL_Texture* strip(std::uint32_t colour, int width);

    static constexpr int kRows = 32;
    static constexpr std::size_t kStrips = 8;
    SDL_Renderer* renderer_;
    std::vector<Strip> strips_;
    int width_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
