/*
 * Turns a textured quad at an angle into an upright picture that can be copied, so that a quad
 * coming back need not go through the triangles again. draw() is the way in: a quad not met in
 * recent frames goes to once(), which fills a shared texture for a single use, while one met again
 * gets an entry whose picture make() draws and later calls reuse, moved or stretched. Kept
 * pictures and read-back texels have separate byte budgets, counted in bytes_ and texelBytes_.
 * Drawing or reading back moves the renderer's target and does not put it back; retargeted reports
 * that to the caller.
 */
#include "engine/render/turned_images.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Enough for the turned pictures of a few screens' dialogs at phone sizes.
constexpr std::size_t kMaxBytes = 16u << 20;
// Keys met once are forgotten past this many (a wheel spinning meets a new one every frame).
constexpr std::size_t kMaxSeen = 4096;
// A key met again within this many frames is kept.
constexpr std::uint64_t kRecentFrames = 2;
// In pixels: absorbs the float rounding left when a quad has moved by whole pixels, yet still
// tells real subpixel shifts apart.
constexpr float kSame = 1e-3f;
// Splits the quad along its 0-2 diagonal, as drawTexelTriangles() does; another split would map
// the texels differently on the two paths.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// Below this many pixels a quad met once is drawn in place: the copy's overhead eats the gain.
constexpr long kLeastOncePixels = 48 * 48;
// Texels read back for quads met once: pictures up to this size, this many bytes in all.
constexpr long kMostReadTexels = 1024 * 1024;
// Room for two pictures of the largest size read back, at 4 MiB each.
constexpr std::size_t kMaxTexelBytes = 8u << 20;

std::uint32_t bitsOf(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

bool same(const std::array<float, 8>& a, const std::array<float, 8>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > kSame) return false;
    return true;
}

}  // namespace

// draw() also stores this hash alone in seen_. Two keys that clash there merely make a first
// meeting count as a second; the pictures themselves are looked up by the full key.
std::size_t TurnedImages::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto add = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
    add(reinterpret_cast<std::uintptr_t>(k.texture));
    for (float f : k.uv) add(bitsOf(f));
    add(k.colour);
    for (int s : k.shape) add(static_cast<std::uint32_t>(s));
    return static_cast<std::size_t>(h);
}

TurnedImages::TurnedImages(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(renderer), written_(renderer, SDL_TEXTUREACCESS_STREAMING) {
    // A GPU draws the triangles itself, faster than pixels written and uploaded every frame.
    SDL_RendererInfo info{};
    // If the renderer cannot be queried it counts as not software, and quads met once are drawn
    // through SDL's geometry.
    onCpu_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TurnedImages::~TurnedImages() {
    clear();
}

// Releases the picture but leaves the entry in the map. The size is zeroed along with it, so a
// second call takes nothing more off bytes_.
void TurnedImages::drop(Entry& e) {
    if (e.picture) SDL_DestroyTexture(e.picture);
    bytes_ -= static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    e.picture = nullptr;
    e.width = e.height = 0;
}

void TurnedImages::clear() {
    for (auto& [key, e] : entries_) drop(e);
    entries_.clear();
    seen_.clear();
    scratch_.clear();
    written_.clear();
    texels_.clear();
    texelBytes_ = 0;
}

// Needed before a source texture is destroyed: entries and texels are found by its pointer, and a
// new texture at the same address would otherwise be given the old one's pictures.
void TurnedImages::forget(SDL_Texture* texture) {
    if (auto found = texels_.find(texture); found != texels_.end()) {
        texelBytes_ -= found->second.argb.size() * sizeof(std::uint32_t);
        texels_.erase(found);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.texture != texture) {
            ++it;
            continue;
        }
        drop(it->second);
        it = entries_.erase(it);
    }
}

// Drops the least recently used pictures until the new one fits. When none is left it returns even
// if the budget is exceeded, so a single picture larger than the budget can still be made.
void TurnedImages::makeRoom(std::size_t more) {
    while (bytes_ + more > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.picture &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return;
        drop(oldest->second);
        entries_.erase(oldest);
    }
}

bool TurnedImages::bounds(const std::array<SDL_Vertex, 4>& quad, float& cornerX, float& cornerY,
                          int& w, int& h) {
    float x0 = quad[0].position.x, y0 = quad[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : quad) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // Whole pixels from the corner: the triangles fall on the same pixels as drawn in place.
    cornerX = std::floor(x0);
    cornerY = std::floor(y0);
    w = static_cast<int>(std::ceil(x1 - cornerX)) + 1;
    h = static_cast<int>(std::ceil(y1 - cornerY)) + 1;
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

void TurnedImages::drawInto(SDL_Texture* picture, SDL_Texture* texture,
                            const std::array<SDL_Vertex, 4>& quad, float cornerX, float cornerY,
                            int w, int h) {
    std::array<SDL_Vertex, 4> local = quad;
    for (SDL_Vertex& v : local) {
        v.position.x -= cornerX;
        v.position.y -= cornerY;
    }
    // The clip is lifted so that the whole picture is filled, and the zero colour is written
    // without blending so that it replaces old pixels, alpha included. Just w x h is cleared, as a
    // scratch texture may be larger.
    SDL_SetRenderTarget(renderer_, picture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(renderer_, &all);
    // Stored as the texels are, tint and all: copied with blending, the picture then blends as the
    // triangles would have.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, local.data(), 4, kQuadIndices, 6);
    // Both are left blending: the source as other drawing expects to find it, the picture for the
    // copy to the screen.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
}

// Draws the entry's picture and records what draw() needs to place it again: the corners within
// the picture, the length of the top edge, and the picture's corner relative to vertex 1. On false
// the entry may hold an older picture or none, and draw() removes it.
bool TurnedImages::make(Entry& e, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad) {
    float cornerX = 0, cornerY = 0;
    int w = 0, h = 0;
    if (!bounds(quad, cornerX, cornerY, w, h)) return false;
    if (!e.picture || e.width != w || e.height != h) {
        // Released before making room, not only for its bytes: makeRoom() passes over entries
        // without a picture, so it cannot erase the entry that e refers to.
        drop(e);
        makeRoom(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        e.picture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!e.picture) return false;
        e.width = w;
        e.height = h;
        bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        e.drawn[2 * i] = quad[i].position.x - cornerX;
        e.drawn[2 * i + 1] = quad[i].position.y - cornerY;
    }
    drawInto(e.picture, texture, quad, cornerX, cornerY, w, h);
    const float dx = quad[2].position.x - quad[1].position.x,
                dy = quad[2].position.y - quad[1].position.y;
    e.length = std::hypot(dx, dy);
    e.cornerX = cornerX - quad[1].position.x;
    e.cornerY = cornerY - quad[1].position.y;
    return true;
}

// The result lies in a texture shared by later calls, so it has to be copied before the next quad
// is drawn. An empty result means that no picture was made.
TurnedImages::Drawing TurnedImages::once(SDL_Texture* texture,
                                         const std::array<SDL_Vertex, 4>& quad, bool& retargeted) {
    float cornerX = 0, cornerY = 0;
    int w = 0, h = 0;
    if (!bounds(quad, cornerX, cornerY, w, h) || static_cast<long>(w) * h < kLeastOncePixels)
        return {};
    const int left = static_cast<int>(cornerX), top = static_cast<int>(cornerY);
    // Tried first on a software renderer. If the texels cannot be had, the lock fails or the quad
    // is refused, the code below draws the same quad through the scratch target.
    if (const Texels* texels = onCpu_ ? texelsOf(texture, retargeted) : nullptr) {
        SDL_Texture* written = written_.atLeast(w, h);
        void* pixels = nullptr;
        int pitch = 0;
        const SDL_Rect all{0, 0, w, h};
        if (written && SDL_LockTexture(written, &all, &pixels, &pitch) == 0) {
            SDL_Rect shown{};
            const bool drawn =
                drawTexelTriangles(*texels, quad, left, top, static_cast<std::uint32_t*>(pixels),
                                   pitch / 4, w, h, shown);
            SDL_UnlockTexture(written);
            if (drawn) {
                // Nothing to see: one transparent pixel is copied.
                if (shown.w <= 0) shown = {0, 0, 1, 1};
                // Copies just the part with something in it: with left 10 and shown.x 3, source
                // column 3 lands on screen column 13.
                return {written, {left + shown.x, top + shown.y, shown.w, shown.h}, false, shown};
            }
        }
    }
    SDL_Texture* scratch = scratch_.atLeast(w, h);
    if (!scratch) return {};
    retargeted = true;
    drawInto(scratch, texture, quad, cornerX, cornerY, w, h);
    return {scratch, {left, top, w, h}, false, {0, 0, w, h}};
}

// Returns the texture's pixels, reading them back on the first call. The pointer holds until
// forget(), clear() or a later read that empties the store.
const Texels* TurnedImages::texelsOf(SDL_Texture* texture, bool& retargeted) {
    if (auto found = texels_.find(texture); found != texels_.end())
        return found->second.argb.empty() ? nullptr : &found->second;
    // A texture that cannot be read is known as one from now on (no texels).
    auto unread = [&]() -> const Texels* {
        texels_[texture];
        return nullptr;
    };
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0 ||
        static_cast<long>(w) * h > kMostReadTexels)
        return unread();
    SDL_Texture* scratch = scratch_.atLeast(w, h);
    // Not recorded as unreadable, since the lack of a scratch texture says nothing about this one;
    // the next call tries again.
    if (!scratch) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (texelBytes_ + bytes > kMaxTexelBytes) {
        // Pictures met once at many angles are few (a wheel, its labels): start over.
        texels_.clear();
        texelBytes_ = 0;
    }
    // Set before the first step that can fail, as the target has moved even when the copy or the
    // read does not succeed.
    retargeted = true;
    // Copied unblended, same format: the texels as they are, alpha and all.
    SDL_SetRenderTarget(renderer_, scratch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The pixels are read from the current target, so the copy into the scratch texture has to
    // come first.
    const bool copied =
        SDL_RenderCopy(renderer_, texture, nullptr, &all) == 0 &&
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!copied) return unread();
    Texels& read = texels_[texture];
    read.width = w;
    read.height = h;
    read.argb = std::move(argb);
    texelBytes_ += bytes;
    return &read;
}

TurnedImages::Drawing TurnedImages::draw(SDL_Texture* texture,
                                         const std::array<SDL_Vertex, 4>& quad, bool& retargeted) {
    retargeted = false;
    const float dx = quad[2].position.x - quad[1].position.x,
                dy = quad[2].position.y - quad[1].position.y;
    const float length = std::hypot(dx, dy);
    // The corners are divided by this length below, and make() stores it as the divisor for later
    // scales, so a top edge shorter than a pixel is turned away.
    if (length < 1) return {};
    Key key;
    key.texture = texture;
    const SDL_Color c = quad[0].color;
    key.colour = Uint32{c.r} << 24 | Uint32{c.g} << 16 | Uint32{c.b} << 8 | c.a;
    std::array<float, 8> at{};
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_Color& ci = quad[i].color;
        // One colour stands for the whole quad in the key and in the CPU drawing, so a quad shaded
        // from corner to corner gets no picture.
        if (ci.r != c.r || ci.g != c.g || ci.b != c.b || ci.a != c.a) return {};
        key.uv[2 * i] = quad[i].tex_coord.x;
        key.uv[2 * i + 1] = quad[i].tex_coord.y;
        at[2 * i] = quad[i].position.x;
        at[2 * i + 1] = quad[i].position.y;
        // Measured from vertex 1 in units of the top edge, so place and size drop out. A top edge
        // of (30, 40) has length 50 and gives 0.6 and 0.8, stored as 614 and 819; at (60, 80) it
        // gives the same two numbers.
        const float rx = (quad[i].position.x - quad[1].position.x) / length,
                    ry = (quad[i].position.y - quad[1].position.y) / length;
        key.shape[2 * i] = static_cast<int>(std::lround(rx * 1024));
        key.shape[2 * i + 1] = static_cast<int>(std::lround(ry * 1024));
    }
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Met once: drawn as it is. Met again in the next frames, at any place and size (a label
        // of a dialog growing in): kept from now on. A wheel spinning comes back to an angle
        // only a turn later, and is not kept for it.
        const std::size_t hash = KeyHash{}(key);
        const auto [met, fresh] = seen_.try_emplace(hash, frame_);
        // Last met in frame 10, a key is still recent in frame 12 but not in 13. A second meeting
        // within the same frame counts too.
        const bool recent = !fresh && met->second + kRecentFrames >= frame_;
        met->second = frame_;
        if (!recent) {
            if (seen_.size() > kMaxSeen) seen_.clear();
            return once(texture, quad, retargeted);
        }
        found = entries_.emplace(key, Entry{}).first;
    }
    Entry& e = found->second;
    // Compared before the new corners are stored over the old. Holding means that the quad stood
    // still since the last frame, which is when a stretched picture is worth replacing with a
    // sharp one.
    const bool askedLastFrame = e.askedFrame + 1 == frame_ && e.picture;
    const bool holding = askedLastFrame && same(e.asked, at);
    e.asked = at;
    e.askedFrame = frame_;
    e.lastUsed = frame_;
    if (e.picture) {
        // In the place drawn, or moved by whole pixels: the picture as it is.
        const float cornerX = std::floor(quad[1].position.x + e.cornerX + 0.5f);
        const float cornerY = std::floor(quad[1].position.y + e.cornerY + 0.5f);
        std::array<float, 8> local{};
        for (std::size_t i = 0; i < 4; ++i) {
            local[2 * i] = quad[i].position.x - cornerX;
            local[2 * i + 1] = quad[i].position.y - cornerY;
        }
        if (same(local, e.drawn))
            return {e.picture,
                    {static_cast<int>(cornerX), static_cast<int>(cornerY), e.width, e.height}};
        const float scale = length / e.length;
        // Any shrinking is allowed, but growth only up to a quarter: a picture made for a top edge
        // of 80 serves up to 100. A quad shifted by part of a pixel also comes through here, at
        // scale 1, until it holds still.
        if (!holding && scale * 4 <= 5) {
            const float x = quad[1].position.x + e.cornerX * scale,
                        y = quad[1].position.y + e.cornerY * scale;
            const int left = static_cast<int>(std::lround(x)),
                      top = static_cast<int>(std::lround(y));
            // The far edges are rounded themselves instead of the size: from 10.4 and 20.3 wide,
            // the right edge is 30.7, so the copy spans 10 to 31 and is 21 wide.
            const int right =
                static_cast<int>(std::lround(x + static_cast<float>(e.width) * scale));
            const int bottom =
                static_cast<int>(std::lround(y + static_cast<float>(e.height) * scale));
            return {e.picture, {left, top, right - left, bottom - top}, true};
        }
    }
    retargeted = true;
    // Reached without a picture, when the quad holds still, or when it has outgrown the stretch.
    // On failure the entry goes, so it takes up no place and the quad has to be met again before
    // another try.
    if (!make(e, texture, quad)) {
        drop(e);
        entries_.erase(found);
        return {};
    }
    return {
        e.picture,
        {static_cast<int>(std::floor(quad[1].position.x + e.cornerX + 0.5f)),
         static_cast<int>(std::floor(quad[1].position.y + e.cornerY + 0.5f)), e.width, e.height}};
}

}  // namespace engine
