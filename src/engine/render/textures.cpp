#include "engine/render/textures.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// Counted from the last use, but acted on only when endFrame() sweeps, once in 60 frames: a run
// last used in frame 10 is 110 frames old at frame 120 and stays, then goes at frame 180.
constexpr std::uint64_t kKeepRunFrames = 120;
constexpr std::uint64_t kKeepRestingRunFrames = Textures::kKeepMadeFrames;
// Pictures up to this many pixels keep a copy for region(): the UI's sprites, not photographs.
constexpr int kMaxLookedAtPixels = 256 * 256;

Color fromArgb(std::uint32_t p) {
    return Color::bytes(static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                        static_cast<int>(p & 0xFF), static_cast<int>(p >> 24));
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
// Known misses and empty runs hold null.
Textures::~Textures() {
    for (auto& [path, t] : images_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, e] : runs_)
        if (e.run.texture) SDL_DestroyTexture(e.run.texture);
}

// Takes ownership of the surface and frees it even when the upload fails, so callers read its size
// and pixels beforehand. A null surface gives a null texture.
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
    // Negative sizes count as zero here. Raw pixels whose length does not match width x height x 4
    // are passed over, and the encoded bytes or the file are tried instead.
    const std::size_t rgbaBytes = static_cast<std::size_t>(std::max(source.width, 0)) *
                                  static_cast<std::size_t>(std::max(source.height, 0)) * 4;
    if (source.rgba && !source.rgba->empty() && source.rgba->size() == rgbaBytes) {
        // Borrowed pixels: the conversion below makes the surface's own copy.
        // SDL takes the pixels as writable, but only reads them here.
        void* pixels = const_cast<std::uint8_t*>(source.rgba->data());
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels, source.width, source.height, 32, source.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (view) {
            surface = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(view);
        }
    } else if (source.bytes && !source.bytes->empty()) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()));
        surface = IMG_Load_RW(rw, 1);
    } else if (!source.file.empty()) {
        surface = IMG_Load(source.file.c_str());
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The software renderer's own format: converted here once rather than on upload.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    Pixels pixels;
    // The copy is taken before upload() frees the surface. A 256 x 256 picture still gets one, a
    // 257 x 256 one does not, and region() then answers Mixed for it.
    if (surface && surface->w * surface->h <= kMaxLookedAtPixels && SDL_LockSurface(surface) == 0) {
        pixels.width = surface->w;
        pixels.height = surface->h;
        pixels.argb.resize(static_cast<std::size_t>(surface->w * surface->h));
        // Copied row by row because the surface's pitch may be wider than its pixels, while
        // region() indexes the copy as y * width + x.
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&pixels.argb[static_cast<std::size_t>(y * surface->w)],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        SDL_UnlockSurface(surface);
    }
    SDL_Texture* texture = upload(surface);
    if (texture && !pixels.argb.empty()) pixels_.emplace(texture, std::move(pixels));
    if (!texture)
        log::error("engine: cannot read the image '" + source.key + "' (" + IMG_GetError() +
                   "); it is drawn empty");
    // A failure is stored as null too, so a broken picture is neither decoded nor logged again on
    // later calls.
    images_.emplace(source.key, texture);
    return texture;
}

Region Textures::region(SDL_Texture* texture, const SDL_Rect& source) {
    const RegionKey key{texture, source.x, source.y, source.w, source.h};
    if (auto it = regions_.find(key); it != regions_.end()) return it->second;
    Region region;
    auto found = pixels_.find(texture);
    if (found != pixels_.end()) {
        const Pixels& p = found->second;
        const int x0 = std::clamp(source.x, 0, p.width),
                  x1 = std::clamp(source.x + source.w, 0, p.width);
        const int y0 = std::clamp(source.y, 0, p.height),
                  y1 = std::clamp(source.y + source.h, 0, p.height);
        // Each flag starts true and is struck down by the first pixel that contradicts it. An
        // empty rectangle starts with uniform false, so that no first pixel is read for it; if it
        // lies inside the picture it ends up Transparent.
        bool transparent = true, opaque = true, uniform = x1 > x0 && y1 > y0;
        const std::uint32_t first =
            uniform ? p.argb[static_cast<std::size_t>(y0 * p.width + x0)] : 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t v = p.argb[static_cast<std::size_t>(y * p.width + x)];
                const std::uint32_t alpha = v >> 24;
                transparent = transparent && alpha == 0;
                opaque = opaque && alpha == 255;
                uniform = uniform && v == first;
            }
        // A rectangle reaching outside the picture is left to SDL as it is.
        const bool whole = x0 == source.x && y0 == source.y && x1 == source.x + source.w &&
                           y1 == source.y + source.h;
        // The order matters: a rectangle of one colour with alpha 0 is also uniform, and a solid
        // one is also opaque, so the cheapest way of drawing is tested first.
        if (!whole)
            region.kind = Region::Kind::Mixed;
        else if (transparent)
            region.kind = Region::Kind::Transparent;
        else if (uniform)
            region = {Region::Kind::Uniform, fromArgb(first)};
        else if (opaque)
            region.kind = Region::Kind::Opaque;
    }
    regions_.emplace(key, region);
    return region;
}

void Textures::sizelessKey(FontFace face, FontStyle style, const std::string& script,
                           const std::string& utf8) {
    sizeless_.clear();
    sizeless_.push_back(static_cast<char>('0' + static_cast<int>(face)));
    sizeless_.push_back(static_cast<char>('0' + static_cast<int>(style)));
    sizeless_ += script;
    // Keeps the script and the text apart: script "ab" with text "c" must not give the same key as
    // script "a" with text "bc".
    sizeless_.push_back('\0');
    sizeless_ += utf8;
}

// Works on whatever sizelessKey() last stored. The returned reference is to key_, which the next
// call overwrites.
const std::string& Textures::sizedKey(int size) {
    key_.assign(sizeless_);
    key_ += std::to_string(size);
    return key_;
}

// Renders the run and stores it under its sized key; callers have set sizeless_ and found no such
// entry. Empty text, a missing font or a failed render is stored as well, with a null texture, so
// it is not tried again while the entry lives.
Textures::RunEntry& Textures::draw(FontFace face, int pixelSize, FontStyle style,
                                   const std::string& script, const std::string& utf8) {
    RunEntry e;
    const int drawnSize = std::clamp(pixelSize, 1, kMaxRunPixelSize);
    // A request for 2048 is drawn at 1024 with scale 2; up to the limit the scale is 1.
    e.run.scale = static_cast<float>(pixelSize) / static_cast<float>(drawnSize);
    e.size = pixelSize;
    e.sizeless = sizeless_;
    TTF_Font* font = fonts_.font(face, drawnSize, style);
    if (font && !utf8.empty()) {
        TTF_SetFontScriptName(font, script.c_str());
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            e.run.width = s->w;
            e.run.height = s->h;
        }
        e.run.texture = upload(s);
        e.run.ascent = TTF_FontAscent(font);
    }
    sizing_[sizeless_].kept.push_back(pixelSize);
    return runs_.emplace(sizedKey(pixelSize), std::move(e)).first->second;
}

const RunTexture& Textures::run(FontFace face, int pixelSize, FontStyle style,
                                const std::string& script, const std::string& utf8) {
    sizelessKey(face, style, script, utf8);
    Sizing& sizing = sizing_[sizeless_];
    auto it = runs_.find(sizedKey(pixelSize));
    if (sizing.askedFrame != frame_) {
        // Only a size that changed since the last frame, or a run back after a while.
        const bool askedLastFrame = sizing.askedFrame + 1 == frame_;
        const bool holding = askedLastFrame && sizing.asked == pixelSize;
        const bool back = sizing.askedFrame + 1 < frame_;
        sizing.asked = pixelSize;
        sizing.askedFrame = frame_;
        sizing.standInFrom = 0;
        if (it == runs_.end() && ((askedLastFrame && !holding) || back)) {
            // Finds the smallest kept size above the one asked for: with 16, 24 and 40 kept, a
            // request for 20 takes 24. A run made ahead but not asked for yet is found here as
            // well.
            for (int size : sizing.kept)
                if (size > pixelSize && (sizing.standInFrom == 0 || size < sizing.standInFrom))
                    sizing.standInFrom = size;
            if (sizing.standInFrom == 0 && askedLastFrame && sizing.drawn > 0 &&
                pixelSize * 4 <= sizing.drawn * 5)
                sizing.standInFrom = sizing.drawn;
        }
    } else if (sizing.asked != pixelSize) {
        // The same text at a second size in one frame is a run of its own, drawn sharp.
        RunEntry& entry =
            it == runs_.end() ? draw(face, pixelSize, style, script, utf8) : it->second;
        entry.lastUsed = frame_;
        return entry.run;
    }
    // A run drawn more than once in a frame (through several changed rectangles) is drawn the same
    // way each time.
    if (sizing.standInFrom)
        if (auto from = runs_.find(sizedKey(sizing.standInFrom)); from != runs_.end()) {
            from->second.lastUsed = frame_;
            standIn_ = from->second.run;
            // Multiplied rather than set, as a source above the size limit already has a scale of
            // its own. A run kept at 40 and asked for at 12 is shown at 0.3 of its scale.
            standIn_.scale *=
                static_cast<float>(pixelSize) / static_cast<float>(sizing.standInFrom);
            standInGiven_ = true;
            return standIn_;
        }
    RunEntry& entry = it == runs_.end() ? draw(face, pixelSize, style, script, utf8) : it->second;
    sizing.drawn = pixelSize;
    entry.lastUsed = frame_;
    return entry.run;
}

// Leaves the asked sizes alone, so making a run ahead does not pass for a request when run()
// compares frames.
void Textures::make(FontFace face, int pixelSize, FontStyle style, const std::string& script,
                    const std::string& utf8) {
    sizelessKey(face, style, script, utf8);
    auto it = runs_.find(sizedKey(pixelSize));
    RunEntry& entry = it == runs_.end() ? draw(face, pixelSize, style, script, utf8) : it->second;
    entry.resting = true;
    entry.lastUsed = frame_;
}

void Textures::keep(FontFace face, int pixelSize, FontStyle style, const std::string& script,
                    const std::string& utf8) {
    sizelessKey(face, style, script, utf8);
    if (auto it = runs_.find(sizedKey(pixelSize)); it != runs_.end()) it->second.lastUsed = frame_;
}

bool Textures::takeStandIn() {
    const bool given = standInGiven_;
    standInGiven_ = false;
    return given;
}

// Advances the frame first, so everything marked as used during the frame just ended is at least
// one frame old here.
void Textures::endFrame(const std::function<void(SDL_Texture*)>& gone) {
    ++frame_;
    if (frame_ % kSweepFrames != 0) return;
    std::erase_if(runs_, [this, &gone](auto& kv) {
        const RunEntry& e = kv.second;
        // A listed size and its entry are added and removed together, so kept is not empty when
        // its maximum is taken. Once the largest size goes, the next largest takes over the longer
        // keeping time.
        auto s = sizing_.find(e.sizeless);
        const bool resting =
            e.resting || (s != sizing_.end() && std::ranges::max(s->second.kept) == e.size);
        if (frame_ - e.lastUsed <= (resting ? kKeepRestingRunFrames : kKeepRunFrames)) return false;
        if (SDL_Texture* t = e.run.texture) {
            // Told while the texture still exists, so that whatever is stored under its pointer
            // can be let go before SDL reuses the address.
            if (gone) gone(t);
            SDL_DestroyTexture(t);
        }
        if (s != sizing_.end()) std::erase(s->second.kept, e.size);
        return true;
    });
    // Bookkeeping outlives its runs until the text has gone unasked for as well, so that a run
    // still in demand keeps its history.
    std::erase_if(sizing_, [this](auto& kv) {
        return kv.second.kept.empty() && frame_ - kv.second.askedFrame > kKeepRunFrames;
    });
}

}  // namespace engine
