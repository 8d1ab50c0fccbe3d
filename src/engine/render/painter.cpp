/*
 * Draws fills, images, turned pictures and meshes through an SDL renderer, trying a cheaper helper
 * first where one applies. Solid fills go to solid_, blended upright images to stretched_ and
 * turned images to turned_; when a helper declines, SDL draws the shape directly. Helpers can
 * switch the render target while they work, so the painter remembers its target and clip and puts
 * them back before drawing on. A frame starts with begin or beginCovered, which refresh the output
 * size and drop the clip.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2. Corners run bottom left, top
// left, top right, bottom right, with y down.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Edges rounded on their own, so rectangles that meet in floats meet in pixels too (truncating
// position and size separately leaves seams between the pieces of a sliced image).
SDL_Rect snapped(const SDL_FRect& r) {
    // Pieces spanning 0 to 10.5 and 10.5 to 21 become 0 to 11 and 11 to 21, with no gap or
    // overlap. A piece thinner than a pixel can come out with width 0, which callers must skip.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)),
        y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The clamp comes first because a value past 255 would wrap in the cast; 0.5 becomes 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

}  // namespace

// Accepts only upright, unmirrored quads with some width and height, allowing a hundredth of a
// pixel of slant. `out` is written only on success.
bool axisAligned(const PixelQuad& q, SDL_FRect& out) {
    constexpr float e = 0.01f;
    bool aligned = std::abs(q[0].x - q[1].x) < e && std::abs(q[2].x - q[3].x) < e &&
                   std::abs(q[1].y - q[2].y) < e && std::abs(q[0].y - q[3].y) < e &&
                   q[3].x > q[0].x && q[0].y > q[1].y;
    if (aligned) out = {q[1].x, q[1].y, q[3].x - q[1].x, q[0].y - q[1].y};
    return aligned;
}

// Keeps at least one texel on each axis, so a source 0.3 texels wide still has something to copy.
SDL_Rect texels(const SDL_FRect& source) {
    return {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
            std::max(1, static_cast<int>(std::lround(source.w))),
            std::max(1, static_cast<int>(std::lround(source.h)))};
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), solid_(renderer), turned_(renderer), stretched_(renderer) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() = default;

void Painter::forgetTextures() {
    solid_.clear();
    turned_.clear();
    stretched_.clear();
}

// The background's alpha is ignored: the target is cleared opaque.
void Painter::begin(Color background) {
    beginCovered();
    SDL_Color c = toSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Starts a frame without clearing, so old pixels stay until something draws over them. The clip is
// reset in SDL directly because setClip returns early when the painter believes there is none.
void Painter::beginCovered() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    clipped_ = clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::fillQuad(const PixelQuad& quad, Color colour) {
    if (clipEmpty_ || colour.a <= 0) return;
    SDL_FRect rect;
    SDL_Color c = toSdl(colour);
    if (axisAligned(quad, rect)) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque fill is a plain store: much cheaper than blending in the software renderer.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect pixels = snapped(rect);
        if (pixels.w <= 0 || pixels.h <= 0) return;
        if (fillSolid(pixels, c)) return;
        SDL_RenderFillRect(renderer_, &pixels);
        return;
    }
    // Turned quads keep their fractional corners; only upright rectangles are snapped to pixels.
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{quad[i].x, quad[i].y}, c, {0, 0}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured triangles use it
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

// `source` is in texels. Without a texture the tint itself becomes the fill colour. `opaque`
// promises that the picture has no transparency to blend, and it counts only when the tint is
// opaque too.
void Painter::drawImage(SDL_Texture* texture, SDL_FRect source, const PixelQuad& quad, Color tint,
                        bool opaque) {
    if (!texture) return fillQuad(quad, tint);
    if (clipEmpty_ || tint.a <= 0 || source.w <= 0 || source.h <= 0) return;
    SDL_Color c = toSdl(tint);
    SDL_FRect rect;
    if (axisAligned(quad, rect)) {
        SDL_Rect src = texels(source);
        SDL_Rect pixels = snapped(rect);
        if (pixels.w <= 0 || pixels.h <= 0) return;
        // A plain copy is several times cheaper than blending in the software renderer.
        const bool plain = opaque && c.a == 255;
        if (!plain && copyStretched(texture, src, pixels, c)) return;
        // Modulation and blend mode belong to the texture and outlast a draw, so each copy sets
        // all three again.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_SetTextureBlendMode(texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (clipped_) clipMagnified(src, pixels);
        SDL_RenderCopy(renderer_, texture, &src, &pixels);
        return;
    }
    // Starting at 1 keeps the divisions below defined if the query fails.
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Geometry takes texture coordinates from 0 to 1: a source at x 32, 32 wide, in a 128-wide
    // texture runs from 0.25 to 0.5.
    float u0 = source.x / static_cast<float>(tw),
          u1 = (source.x + source.w) / static_cast<float>(tw);
    float v0 = source.y / static_cast<float>(th),
          v1 = (source.y + source.h) / static_cast<float>(th);
    drawTurned(texture, {SDL_Vertex{{quad[0].x, quad[0].y}, c, {u0, v1}},
                         SDL_Vertex{{quad[1].x, quad[1].y}, c, {u0, v0}},
                         SDL_Vertex{{quad[2].x, quad[2].y}, c, {u1, v0}},
                         SDL_Vertex{{quad[3].x, quad[3].y}, c, {u1, v1}}});
}

void Painter::drawTurned(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad) {
    if (clipEmpty_) return;
    bool retargeted = false;
    const TurnedImages::Drawing drawing = turned_.draw(texture, quad, retargeted);
    // The helper may have left another target bound; this must come before any drawing, on the
    // fallback path as well.
    if (retargeted) retarget();
    if (drawing.picture) {
        standIn_ = standIn_ || drawing.standIn;
        SDL_Rect source = drawing.source;
        // A source without width means the whole picture.
        if (source.w <= 0)
            SDL_QueryTexture(drawing.picture, nullptr, nullptr, &source.w, &source.h);
        // White adds no tint here, since the vertices handed to turned_ already carried it.
        if (copyStretched(drawing.picture, source, drawing.place, {255, 255, 255, 255})) return;
        SDL_SetTextureColorMod(drawing.picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawing.picture, 255);
        SDL_RenderCopy(renderer_, drawing.picture, &source, &drawing.place);
        return;
    }
    // The tint is in the vertex colours, so modulation left by an earlier copy would apply on top
    // of it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, quad.data(), 4, kQuadIndices, 6);
}

void Painter::retarget() {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

// False means that nothing was drawn and the caller must do the copy itself. That includes a clip
// wholly outside the output, where SDL's own clipping then discards the copy.
bool Painter::copyStretched(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& place,
                            SDL_Color tint) {
    SDL_Rect visible{0, 0, width_, height_};
    if (clipped_ && !SDL_IntersectRect(&clip_, &visible, &visible)) return false;
    bool retargeted = false;
    const StretchedCopies::Stretched stretched =
        stretched_.stretch(texture, source, place, tint, visible, retargeted);
    // Done before the null check, because the target may have changed even when no picture comes
    // back.
    if (retargeted) retarget();
    if (!stretched.picture) return false;
    SDL_RenderCopy(renderer_, stretched.picture, &stretched.texels, &place);
    return true;
}

// Reading clears the flag, so the answer covers only the drawing since the previous call.
bool Painter::takeStandIn() {
    const bool given = standIn_;
    standIn_ = false;
    return given;
}

void Painter::clipMagnified(SDL_Rect& src, SDL_Rect& dst) const {
    SDL_Rect visible;
    if (!SDL_IntersectRect(&dst, &clip_, &visible)) return;
    // SDL clips a scaled copy by scaling the clip back onto the source and rounding it down: a
    // clip narrower than one source texel of a strongly magnified picture (a sky gradient a few
    // texels wide across the screen) keeps no texel and draws nothing. On such an axis the texel
    // the visible part shows is picked here and drawn onto exactly that part; the other axis is
    // left to SDL as before.
    auto narrow = [](int& from, int& length, int& srcFrom, int& srcLength, int visibleFrom,
                     int visibleLength) {
        // Texels per screen pixel. For 4 texels across 800 pixels it is 0.005, so a visible strip
        // of 20 pixels spans 0.1 texel. If the strip starts 300 pixels in, its middle falls at 310
        // * 0.005 = 1.55, and texel 1 is stretched over those 20 pixels.
        const float scale = static_cast<float>(srcLength) / static_cast<float>(length);
        if (static_cast<float>(visibleLength) * scale >= 1) return;
        const float middle = static_cast<float>(srcFrom) + (static_cast<float>(visibleFrom - from) +
                                                            static_cast<float>(visibleLength) / 2) *
                                                               scale;
        // The clamp keeps rounding at the far edge from picking a texel outside the source.
        srcFrom =
            std::clamp(static_cast<int>(std::floor(middle)), srcFrom, srcFrom + srcLength - 1);
        srcLength = 1;
        from = visibleFrom;
        length = visibleLength;
    };
    narrow(dst.x, dst.w, src.x, src.w, visible.x, visible.w);
    narrow(dst.y, dst.h, src.y, src.h, visible.y, visible.h);
}

// Tint comes from the vertex colours alone. Without indices, SDL takes the vertices in order,
// three to a triangle.
void Painter::drawMesh(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
    if (clipEmpty_ || vertices.empty()) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::setTarget(SDL_Texture* texture) {
    // Lifts the clip while the old target is still bound, so that target is not left with it.
    setClip(nullptr);
    target_ = texture;
    SDL_SetRenderTarget(renderer_, texture);
    // Each target keeps its own clip in SDL; this one starts without.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = clipEmpty_ = false;
}

// True means the caller has nothing left to draw, which includes a clip that misses the output
// entirely.
bool Painter::fillSolid(const SDL_Rect& pixels, SDL_Color colour) {
    SDL_Rect shown{0, 0, width_, height_};
    if (clipped_ && !SDL_IntersectRect(&shown, &clip_, &shown)) return true;
    return solid_.fill(pixels, colour, shown, width_);
}

// Also drops the clip, which stays off for later draws. The colour's alpha is replaced by full
// opacity.
void Painter::clearRect(const SDL_Rect& rect, Color colour) {
    setClip(nullptr);
    SDL_Color c = toSdl(colour);
    c.a = 255;
    if (fillSolid(rect, c)) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
}

// Stretches the whole texture over the whole target under the clip in force, whereas the overload
// below lifts the clip first.
void Painter::copyOpaque(SDL_Texture* texture) {
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
}

void Painter::copyOpaque(SDL_Texture* texture, const SDL_Rect& rect) {
    setClip(nullptr);
    // The same rectangle serves as source and destination, so texture and target must share one
    // pixel layout.
    SDL_RenderCopy(renderer_, texture, &rect, &rect);
}

void Painter::setClip(const SDL_Rect* rect) {
    if (!rect) {
        if (!clipped_) return;
        clipped_ = clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Setting the same clip again costs no SDL call.
    if (clipped_ && rect->x == clip_.x && rect->y == clip_.y && rect->w == clip_.w &&
        rect->h == clip_.h)
        return;
    clipped_ = true;
    clip_ = *rect;
    // An empty clip is never passed to SDL, which keeps the previous one. Drawing is held back
    // only by the methods testing clipEmpty_, so a new draw method needs that test too.
    clipEmpty_ = rect->w <= 0 || rect->h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, rect);
}

}  // namespace engine
