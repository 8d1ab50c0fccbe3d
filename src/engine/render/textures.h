#pragma once
// The textures of one renderer: sprite pictures decoded and uploaded once by key, and the drawn
// text runs, kept while frames keep using them. A missing or broken image is logged once and
// reads as no texture, which draws as nothing (or as a plain colour where the widget has one).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/fonts.h"
#include "engine/ui/color.h"

namespace engine {

struct Texture;

struct RunTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;  // pixels from the texture's top to the baseline
    // Requested pixels per texture pixel: above kMaxRunPixelSize glyphs are drawn at that size
    // and stretched, as a label zoomed far up would otherwise take gigabytes.
    float scale = 1;
};

inline constexpr int kMaxRunPixelSize = 1024;

// What the pixels of a rectangle of a picture hold, as far as drawing them goes: nothing to see,
// one colour (drawn as a fill, far cheaper than a stretched blit), no transparency (copied without
// blending) or anything else.
struct Region {
    enum class Kind { Mixed, Transparent, Uniform, Opaque };
    Kind kind = Kind::Mixed;
    Color colour;  // Uniform: the colour of every pixel
};

class Textures {
public:
    Textures(SDL_Renderer* renderer, Fonts& fonts);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The uploaded picture of a sprite's texture (from its file or its bytes); null when it
    // cannot be read.
    SDL_Texture* image(const Texture& texture);
    // What the rectangle (texels) of an uploaded picture holds; Mixed when the picture is too
    // large to have been looked at.
    Region region(SDL_Texture* texture, const SDL_Rect& source);
    // White glyphs of one shaped run at a pixel size, tinted when drawn. While a run's size
    // changes from frame to frame (a dialog growing in), and when it comes back after a while at a
    // size not drawn yet, glyphs already drawn are stretched to the new size instead of drawing
    // the run again: the nearest larger size kept, or else the size drawn last as long as it need
    // not grow by more than a quarter. Once the size holds for a frame the run is drawn sharp.
    const RunTexture& run(FontFace face, int pixelSize, FontStyle style, const std::string& script,
                          const std::string& utf8);
    // Draws a run at a size ahead of need, as a stand-in for the frames that grow towards it.
    // Kept for kKeepMadeFrames frames without use.
    static constexpr std::uint64_t kKeepMadeFrames = 1200;
    void make(FontFace face, int pixelSize, FontStyle style, const std::string& script,
              const std::string& utf8);
    // Whether a stretched stand-in was handed out since the last call: what it was drawn into
    // must be drawn again next frame, when the sharp run takes its place.
    bool takeStandIn();

    // Marks a run kept, if it is, as in use this frame without drawing it: words on the screen
    // whose pixels come from the kept last frame are still shown, and are drawn again as soon as
    // something over them goes (a dialog closing after a while).
    void keep(FontFace face, int pixelSize, FontStyle style, const std::string& script,
              const std::string& utf8);
    // Whether the next endFrame looks for runs to drop: the only frame runs need keep() for.
    bool sweepsAtEndOfFrame() const { return (frame_ + 1) % kSweepFrames == 0; }
    // Drops text runs no frame has drawn in a while, telling `gone` each texture before it goes.
    void endFrame(const std::function<void(SDL_Texture*)>& gone = {});
    std::size_t cachedRuns() const { return runs_.size(); }

private:
    SDL_Texture* upload(SDL_Surface* surface);

    // The pixels of a small picture (0xAARRGGBB), kept to answer region().
    struct Pixels {
        int width = 0, height = 0;
        std::vector<std::uint32_t> argb;
    };
    using RegionKey = std::tuple<SDL_Texture*, int, int, int, int>;

    struct RunEntry {
        RunTexture run;
        std::uint64_t lastUsed = 0;
        // The largest size of a run, or one made ahead, is kept longer than the others: a dialog
        // grows in from nothing and shrinks away to it, and its next showing stretches that size
        // rather than drawing the words anew at each size it passes.
        bool resting = false;
        int size = 0;
        std::string sizeless;
    };
    void sizelessKey(FontFace face, FontStyle style, const std::string& script,
                     const std::string& utf8);
    const std::string& sizedKey(int size);
    RunEntry& draw(FontFace face, int pixelSize, FontStyle style, const std::string& script,
                   const std::string& utf8);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<std::string, SDL_Texture*, std::less<>> images_;  // null for a known miss
    std::unordered_map<SDL_Texture*, Pixels> pixels_;
    std::map<RegionKey, Region> regions_;
    std::unordered_map<std::string, RunEntry> runs_;
    // Per run whatever its size: the size its glyphs were last drawn at, the size first asked for
    // in the last frame that asked, when, and the size stretched to it then (0: drawn sharp), and
    // the sizes kept.
    struct Sizing {
        int drawn = 0;
        int asked = 0;
        std::uint64_t askedFrame = 0;
        int standInFrom = 0;
        std::vector<int> kept;
    };
    std::unordered_map<std::string, Sizing> sizing_;
    RunTexture standIn_;
    bool standInGiven_ = false;
    static constexpr std::uint64_t kSweepFrames = 60;
    std::uint64_t frame_ = 0;
    std::string key_, sizeless_;
};

}  // namespace engine
