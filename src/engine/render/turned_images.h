#pragma once
// Turned pictures (a textured quad at an angle: a wheel's sectors, a tilted label) drawn once into
// a texture of their own and copied from there. The software renderer draws a turned quad through
// its triangle rasterizer, many times slower than its blitter, so a picture that stays as it is,
// or only moves by whole pixels, costs a plain blended copy. While a picture moves or changes its
// size from frame to frame (a dialog growing in), the one drawn last is copied to the new place
// and size instead, as long as it need not grow by more than a quarter; once it holds still for a
// frame it is drawn sharp there. A picture seen at one angle only once, or again only after a
// while (a wheel spinning), is never kept: a large one is drawn on the CPU (by the software
// renderer) from its texels, read back once, as SDL's triangles would draw it, into a streaming
// scratch picture and copied from there (only the part that holds anything), which costs a fraction
// of SDL's triangles. The pictures kept are bounded in bytes, the least recently used going first.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/render/scratch_picture.h"
#include "engine/render/texel_triangles.h"

namespace engine {

class TurnedImages {
public:
    explicit TurnedImages(SDL_Renderer* renderer);
    ~TurnedImages();
    TurnedImages(const TurnedImages&) = delete;
    TurnedImages& operator=(const TurnedImages&) = delete;

    // How to draw the quad (four vertices in pixels, y down): `source` of `picture` (all of it
    // when empty) over `place` (a copy, blended), or, with a null picture, through the triangles
    // as it is.
    struct Drawing {
        SDL_Texture* picture = nullptr;
        SDL_Rect place{};
        bool standIn = false;  // copied to a new place or size: draw it again next frame
        SDL_Rect source{};
    };
    // May draw into a texture of its own: the caller's target and clip are to be set again after.
    Drawing draw(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad, bool& retargeted);

    // Counts frames, for what was asked last frame.
    void endFrame() { ++frame_; }
    // Pictures made from the texture are dropped (it is about to go, and its address may come
    // back).
    void forget(SDL_Texture* texture);
    // Every picture is dropped (the renderer lost its textures).
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    // What the picture is, whatever its place and size: the texture, the texels, the tint and the
    // quad's shape measured along its top edge (so its angle too).
    struct Key {
        SDL_Texture* texture = nullptr;
        std::array<float, 8> uv{};
        std::uint32_t colour = 0;
        std::array<int, 8> shape{};
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* picture = nullptr;
        int width = 0, height = 0;
        // The top edge's length and the picture's corner from the quad's top left, as drawn.
        float length = 0;
        std::array<float, 8> drawn{};  // the vertices relative to the picture's corner
        float cornerX = 0, cornerY = 0;
        // The quad asked for last, and when.
        std::array<float, 8> asked{};
        std::uint64_t askedFrame = 0;
        std::uint64_t lastUsed = 0;
    };

    bool make(Entry& e, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad);
    // The quad drawn into the scratch picture, for a copy of it; null when it is too small to gain.
    Drawing once(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad, bool& retargeted);
    // The texture's texels, read back on first use; null when it is too large or cannot be read.
    const Texels* texelsOf(SDL_Texture* texture, bool& retargeted);
    // Where the quad's picture lies (whole pixels) and how large it is.
    static bool bounds(const std::array<SDL_Vertex, 4>& quad, float& cornerX, float& cornerY,
                       int& w, int& h);
    // Draws the quad, moved by the corner, into the target picture, cleared over w x h first.
    void drawInto(SDL_Texture* picture, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad,
                  float cornerX, float cornerY, int w, int h);
    void makeRoom(std::size_t more);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<std::size_t, std::uint64_t> seen_;  // keys met once, by hash: when
    ScratchPicture scratch_;
    ScratchPicture written_;  // streaming: the quads met once, drawn on the CPU
    std::unordered_map<SDL_Texture*, Texels> texels_;  // empty for a texture that cannot be read
    std::size_t texelBytes_ = 0;
    bool onCpu_ = false;  // the software renderer's: quads met once are drawn from their texels
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
