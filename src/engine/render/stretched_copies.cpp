#include "engine/render/stretched_copies.h"

#include <algorithm>

namespace engine {
namespace {

// Below this many pixels the second step's overhead eats what the first saves.
constexpr long kLeastPixels = 48 * 48;
// The stretched picture never exceeds this on a side (a picture magnified far past the screen is
// copied as it is).
constexpr int kMostSide = 2048;
// Tinted copies kept, in bytes; a tinted copy is made only of texels up to this many.
constexpr std::size_t kMaxBytes = 4u << 20;
constexpr long kMostTintedTexels = 512 * 512;

long area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

}  // namespace

std::size_t StretchedCopies::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto add = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
    add(reinterpret_cast<std::uintptr_t>(k.texture));
    for (int v : {k.source.x, k.source.y, k.source.w, k.source.h})
        add(static_cast<std::uint32_t>(v));
    add(k.colour);
    return static_cast<std::size_t>(h);
}

StretchedCopies::StretchedCopies(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(renderer) {}

StretchedCopies::~StretchedCopies() {
    clear();
}

void StretchedCopies::clear() {
    for (auto& [key, t] : tinted_) SDL_DestroyTexture(t.picture);
    tinted_.clear();
    bytes_ = 0;
    scratch_.clear();
}

void StretchedCopies::forget(SDL_Texture* texture) {
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        if (it->first.texture != texture) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.picture);
        bytes_ -= it->second.bytes;
        it = tinted_.erase(it);
    }
}

void StretchedCopies::makeRoom(std::size_t more) {
    while (!tinted_.empty() && bytes_ + more > kMaxBytes) {
        auto oldest = tinted_.begin();
        for (auto it = tinted_.begin(); it != tinted_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        SDL_DestroyTexture(oldest->second.picture);
        bytes_ -= oldest->second.bytes;
        tinted_.erase(oldest);
    }
}

SDL_Texture* StretchedCopies::tinted(SDL_Texture* texture, const SDL_Rect& source, SDL_Color tint) {
    Key key{texture, source,
            Uint32{tint.r} << 24 | Uint32{tint.g} << 16 | Uint32{tint.b} << 8 | tint.a};
    auto found = tinted_.find(key);
    if (found != tinted_.end()) {
        found->second.lastUsed = frame_;
        return found->second.picture;
    }
    const std::size_t bytes = static_cast<std::size_t>(area(source)) * 4;
    makeRoom(bytes);
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, source.w, source.h);
    if (!picture) return nullptr;
    // The tint as SDL's own copy applies it: each channel and the alpha multiplied by the tint's.
    SDL_SetRenderTarget(renderer_, picture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const bool drawn = SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (!drawn) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    tinted_.emplace(key, Tinted{picture, bytes, frame_});
    bytes_ += bytes;
    return picture;
}

StretchedCopies::Stretched StretchedCopies::stretch(SDL_Texture* texture, const SDL_Rect& source,
                                                    const SDL_Rect& place, SDL_Color tint,
                                                    const SDL_Rect& visible, bool& retargeted) {
    retargeted = false;
    if (source.w <= 0 || source.h <= 0 || (source.w == place.w && source.h == place.h)) return {};
    if (area(place) < kLeastPixels || place.w > kMostSide || place.h > kMostSide) return {};
    // Mostly clipped away or off the target: stretching all of it costs more than it saves.
    SDL_Rect shown;
    if (!SDL_IntersectRect(&place, &visible, &shown) || area(shown) * 2 < area(place)) return {};
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (!plain && area(source) > kMostTintedTexels) return {};
    retargeted = true;
    SDL_Texture* scratch = scratch_.atLeast(place.w, place.h);
    if (!scratch) return {};
    SDL_Texture* from = plain ? texture : tinted(texture, source, tint);
    if (!from) return {};
    const SDL_Rect texels = plain ? source : SDL_Rect{0, 0, source.w, source.h};
    const SDL_Rect stretched{0, 0, place.w, place.h};
    // Untinted and unblended, same format: SDL's plain stretch, which also writes the alpha.
    SDL_SetRenderTarget(renderer_, scratch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    const bool drawn = SDL_RenderCopy(renderer_, from, &texels, &stretched) == 0;
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    if (!drawn) return {};
    SDL_SetTextureColorMod(scratch, 255, 255, 255);
    SDL_SetTextureAlphaMod(scratch, 255);
    return {scratch, stretched};
}

}  // namespace engine
