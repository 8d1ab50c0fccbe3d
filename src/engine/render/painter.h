#pragma once
// Drawing primitives on an SDL renderer, in pixels (origin top left, y down): solid and textured
// quads, triangle meshes and a clip rectangle. Axis-aligned quads take SDL's blitters, which
// are much faster in the software renderer than its triangle rasterizer; everything else goes
// through SDL_RenderGeometry.

#include <array>
#include <span>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/render/solid_fills.h"
#include "engine/render/stretched_copies.h"
#include "engine/render/turned_images.h"
#include "engine/ui/color.h"

namespace engine {

// Corners in order bottom-left, top-left, top-right, bottom-right of the source rectangle.
using PixelQuad = std::array<Vec2, 4>;

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the output size again (after a resize) and clears to the background.
    void begin(Color background);
    // The same for a frame that is about to be covered whole: no clear.
    void beginCovered();

    void fillQuad(const PixelQuad& quad, Color colour);
    // `source` in texels of the texture; a null texture fills with the colour. `opaque`: the
    // source has no transparency, so with an opaque tint it is copied without blending.
    void drawImage(SDL_Texture* texture, SDL_FRect source, const PixelQuad& quad, Color tint,
                   bool opaque = false);
    // A textured quad of one colour at an angle (vertices bottom-left, top-left, top-right,
    // bottom-right; uv in 0..1), through the turned pictures kept.
    void drawTurned(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad);
    // Whether a turned picture was copied to a new place or size since the last call: what it was
    // drawn into must be drawn again next frame, when the sharp picture takes its place.
    bool takeStandIn();
    // Counts the frame for the turned pictures.
    void endFrame() {
        turned_.endFrame();
        stretched_.endFrame();
    }
    // The texture is about to go: nothing kept from it may be drawn again.
    void forget(SDL_Texture* texture) {
        turned_.forget(texture);
        stretched_.forget(texture);
    }
    // Triangles; uv in 0..1 of the texture.
    void drawMesh(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                  std::span<const int> indices);

    // Later drawing goes into the texture (one made for it, of the output's size); null goes back
    // to the screen. The clip is lifted.
    void setTarget(SDL_Texture* texture);
    // The rectangle filled with the colour, opaque, whatever the clip.
    void clearRect(const SDL_Rect& rect, Color colour);
    // The texture over the whole output, replacing what is there.
    void copyOpaque(SDL_Texture* texture);
    // The same within the rectangle only (the texture being of the output's size).
    void copyOpaque(SDL_Texture* texture, const SDL_Rect& rect);

    // Later drawing shows only inside the rectangle; null lifts the clip.
    void setClip(const SDL_Rect* rect);
    // Nothing drawn now could be seen.
    bool clippedAway() const { return clipEmpty_; }
    // Textures of its own are made again on next use (after the renderer lost them).
    void forgetTextures();

private:
    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    SDL_Texture* target_ = nullptr;
    // A scaled copy's source and target narrowed to the clip where SDL would round it away.
    void clipMagnified(SDL_Rect& src, SDL_Rect& dst) const;

    bool clipped_ = false;
    SDL_Rect clip_{};
    bool clipEmpty_ = false;
    SolidFills solid_;
    // A fill through the strips of one colour; false when it goes as it is.
    bool fillSolid(const SDL_Rect& pixels, SDL_Color colour);
    TurnedImages turned_;
    bool standIn_ = false;
    // A blended copy at another size, through the stretched copies; false when it goes as it is.
    bool copyStretched(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& place,
                       SDL_Color tint);
    StretchedCopies stretched_;
    // Back to this frame's target and clip after drawing into a texture of its own.
    void retarget();
};

SDL_Color toSdl(Color c);
// The texels an axis-aligned draw of `source` reads.
SDL_Rect texels(const SDL_FRect& source);
// The rectangle when the quad is an unrotated, unmirrored rectangle.
bool axisAligned(const PixelQuad& quad, SDL_FRect& out);

}  // namespace engine
