#pragma once
// Pictures copied at another size with blending (a tinted disc magnified, a kept picture stretched
// while a dialog grows in), drawn in two steps that the software renderer has fast paths for:
// stretched without blending into a picture of the copy's size, then blended from there at one
// texel a pixel. Blending while it stretches takes SDL's generic per-pixel path, several times
// slower than the two steps together. A tint is first drawn into a copy of the texels, kept per
// texture, texels and tint: a tint on the stretch would take the generic path again. Whether a copy
// goes this way depends only on its texels, tint, size and how much of it the clip shows, never on
// what was drawn before, so a frame drawn in pieces and the same frame drawn whole agree.

#include <cstdint>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/scratch_picture.h"

namespace engine {

class StretchedCopies {
public:
    explicit StretchedCopies(SDL_Renderer* renderer);
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    // The texels of `source` stretched, tinted, over a picture of `place`'s size: to be copied
    // with blending, at one texel a pixel, from `texels` of `picture` onto `place`, before the next
    // call. A null picture: the copy does not gain from it (small, shrinking a large picture, or
    // mostly clipped away), or cannot be made; then it is copied as it is.
    struct Stretched {
        SDL_Texture* picture = nullptr;
        SDL_Rect texels{};
    };
    // `visible`: the part of the target the copy may show in (its clip). May draw into textures
    // of its own (`retargeted`): the caller's target and clip are to be set again after.
    Stretched stretch(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& place,
                      SDL_Color tint, const SDL_Rect& visible, bool& retargeted);

    // Counts frames, for which tinted copies were used last.
    void endFrame() { ++frame_; }
    // Tinted copies of the texture are dropped (it is about to go, and its address may come back).
    void forget(SDL_Texture* texture);
    // Every picture is dropped (the renderer lost its textures).
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        std::uint32_t colour = 0;
        bool operator==(const Key& k) const {
            return texture == k.texture && source.x == k.source.x && source.y == k.source.y &&
                   source.w == k.source.w && source.h == k.source.h && colour == k.colour;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Tinted {
        SDL_Texture* picture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    // The texels with the tint drawn in, at their own size.
    SDL_Texture* tinted(SDL_Texture* texture, const SDL_Rect& source, SDL_Color tint);
    void makeRoom(std::size_t more);

    SDL_Renderer* renderer_;
    ScratchPicture scratch_;
    std::unordered_map<Key, Tinted, KeyHash> tinted_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
