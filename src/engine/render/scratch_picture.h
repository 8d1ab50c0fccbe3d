#pragma once
// A picture to draw into (or, streaming, to write pixels into) and copy from, kept between uses and
// made again only when a drawing larger than any before needs it.

#include <algorithm>

#include <SDL.h>

namespace engine {

class ScratchPicture {
public:
    explicit ScratchPicture(SDL_Renderer* renderer, int access = SDL_TEXTUREACCESS_TARGET)
        : renderer_(renderer), access_(access) {}
    ~ScratchPicture() { clear(); }
    ScratchPicture(const ScratchPicture&) = delete;
    ScratchPicture& operator=(const ScratchPicture&) = delete;

    // A blended picture of at least w x h pixels, or null when it cannot be made.
    SDL_Texture* atLeast(int w, int h) {
        if (picture_ && width_ >= w && height_ >= h) return picture_;
        if (picture_) SDL_DestroyTexture(picture_);
        width_ = std::max(width_, w);
        height_ = std::max(height_, h);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access_, width_, height_);
        if (!picture_) {
            width_ = height_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        return picture_;
    }
    // The picture goes (the renderer lost its textures).
    void clear() {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        width_ = height_ = 0;
    }

private:
    SDL_Renderer* renderer_;
    int access_;
    SDL_Texture* picture_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
