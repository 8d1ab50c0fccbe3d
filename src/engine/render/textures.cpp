#include "engine/render/textures.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr std::uint64_t kKeepRunFrames = 120;

}  // namespace

Textures::Textures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

Textures::~Textures() {
    for (auto& [path, t] : images_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, e] : runs_)
        if (e.run.texture) SDL_DestroyTexture(e.run.texture);
}

SDL_Texture* Textures::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* Textures::image(const Texture& source) {
    if (auto it = images_.find(source.key); it != images_.end()) return it->second;
    SDL_Surface* surface = nullptr;
    if (source.bytes && !source.bytes->empty()) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()));
        surface = IMG_Load_RW(rw, 1);
    } else if (!source.file.empty()) {
        surface = IMG_Load(source.file.c_str());
    }
    SDL_Texture* texture = upload(surface);
    if (!texture)
        log::error("engine: cannot read the image '" + source.key + "' (" + IMG_GetError() +
                   "); it is drawn empty");
    images_.emplace(source.key, texture);
    return texture;
}

const RunTexture& Textures::run(FontFace face, int pixelSize, FontStyle style,
                                const std::string& script, const std::string& utf8) {
    key_.clear();
    key_.push_back(static_cast<char>('0' + static_cast<int>(face)));
    key_.push_back(static_cast<char>('0' + static_cast<int>(style)));
    key_ += std::to_string(pixelSize);
    key_ += script;
    key_ += utf8;
    auto it = runs_.find(key_);
    if (it == runs_.end()) {
        RunEntry e;
        const int drawnSize = std::clamp(pixelSize, 1, kMaxRunPixelSize);
        e.run.scale = static_cast<float>(pixelSize) / static_cast<float>(drawnSize);
        TTF_Font* font = fonts_.font(face, drawnSize, style);
        if (font && !utf8.empty()) {
            TTF_SetFontScriptName(font, script.c_str());
            SDL_Surface* s =
                TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                e.run.width = s->w;
                e.run.height = s->h;
            }
            e.run.texture = upload(s);
            e.run.ascent = TTF_FontAscent(font);
        }
        it = runs_.emplace(key_, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.run;
}

void Textures::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(runs_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepRunFrames) return false;
        if (kv.second.run.texture) SDL_DestroyTexture(kv.second.run.texture);
        return true;
    });
}

}  // namespace engine
