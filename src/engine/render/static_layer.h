#pragma once
// The last frame, kept drawn in a texture of the screen's size, so that a frame draws again only
// the rectangle where something changed: a pulsing badge, a moving finger's trace or a fading
// dialog costs its own pixels, and backgrounds, gradients, panels and frames are drawn once and
// copied in one opaque blit each frame until one of them changes. Each draw command is signed by
// what it draws (vertices, texture, text, clip) and bounded on the screen; the commands that
// differ from the last frame's, where they were and where they are, make the region (a few
// rectangles), and every command that reaches into one of them is drawn again, clipped to it.
// When drawing the changes again costs about as much as the whole frame, as a dialog's
// full-screen mask fading does, the commands below the changes (or below a change that covers most
// of the screen) are kept in a second texture, the underlay: such a frame copies the underlay and
// draws whole only the commands from there on. The underlay is brought up to date where it differs
// from what it should hold, from itself or from the layer (the last frame is the screen below a
// dialog that has just come up). Each frame is drawn the way that costs least by an estimate in
// pixels.

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/dirty_region.h"
#include "engine/ui/color.h"
#include "engine/ui/draw_list.h"

namespace engine {

class StaticLayer {
public:
    explicit StaticLayer(SDL_Renderer* renderer);
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // What to draw this frame into the layer before it is copied to the screen: everything
    // (`whole`), or the commands that reach into each of `dirty`'s rectangles, clipped to it; an
    // empty `dirty` draws nothing.
    struct Plan {
        bool whole = true;
        DirtyRegion dirty;
        // With `whole` and `from` > 0: the first `from` commands come from the underlay, which is
        // first drawn whole (`underWhole`), or made a copy of the layer (`underFromLayer`: the
        // last frame) or kept, and then drawn again where `underDirty` says; the rest are drawn
        // whole over its copy.
        std::size_t from = 0;
        bool underWhole = false;
        bool underFromLayer = false;
        DirtyRegion underDirty;
        // Not 0: `underDirty` draws again only the first this many commands, which the underlay
        // holds, and the rest up to `from` are drawn whole over it.
        std::size_t underAppend = 0;
        // Without `whole` and with `from` > 0: the underlay, brought up to date as above, is
        // copied into the layer only over `dirty`'s rectangles, and the commands from `from` on
        // are drawn again within each.
    };
    // Signs and bounds the frame's commands and compares them with the last frame's.
    Plan plan(const DrawList& list, Color background, int width, int height);
    // The layer's texture at the screen size, made on first use; null when the renderer cannot
    // draw into textures (every frame is then drawn whole onto the screen).
    SDL_Texture* texture();
    // The underlay's texture at the screen size, made on first use or after a frame that drew
    // little (see drawn()); null when it cannot be made, and then the plan never asks for it
    // again.
    SDL_Texture* underlay();
    // Whether the frame drew little: at most an eighth of the screen again.
    bool quiet(const Plan& plan) const;
    // Called once the frame is drawn into the layer as planned. A frame that drew little has time
    // to spare: the underlay is made then, if it is not yet, rather than in the first frame that
    // needs it (a dialog's first, which costs most already).
    void drawn(const Plan& plan);
    // After drawn(), for a frame that drew little, when what the underlay holds is no longer the
    // bottom of that frame and differs from it by more than the frame drew (a change that has
    // settled since), what to do now rather than in the next dialog's first frame or a dialog's
    // closing: while it holds the screen below a dialog still up (fewer commands than the frame),
    // draw the frame's first `count` commands again within `region` into it, since the frame with
    // the dialog would serve the dialog's closing no better than nothing; otherwise (an empty
    // `region`) copy the layer into it. A null `texture`: nothing to do.
    struct Idle {
        SDL_Texture* texture = nullptr;
        std::size_t count = 0;
        DirtyRegion region;
    };
    Idle idleUnderlay(const Plan& plan);
    // The layer was copied into the underlay: it holds the last frame.
    void underlayHoldsLast();
    // The underlay was brought up to date as idleUnderlay() said: it holds the last frame's first
    // `count` commands.
    void underlayHoldsBottom(std::size_t count);
    // Draws the next frame whole.
    void drop();
    // The command, as just drawn, is drawn again next frame even if it does not change.
    void redrawNext(std::size_t command);

    // The command's rectangle on the screen (pixels, y down), as plan() found it.
    const SDL_Rect& bounds(std::size_t command) const { return bounds_[command]; }

private:
    void sign(const DrawList& list, Color background);
    // Where a frame starts over the underlay, and what of the underlay to draw first, if that
    // costs less than `best`; the changes lie from `head` to `tail` from the end, within
    // `region`, and the last frame's from `changedBefore` on (0 when it had none), with runs of
    // changes past the first starting at `startedBefore`.
    void planUnder(Plan& plan, std::size_t head, std::size_t tail, const DirtyRegion& region,
                   std::size_t changedBefore, const std::vector<std::size_t>& startedBefore,
                   long best);
    // What drawing the first `count` commands again within the region costs.
    long dirtyCost(const DirtyRegion& within, std::size_t count, std::size_t first = 0) const;

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool unsupported_ = false;
    bool valid_ = false;                         // the texture holds the last frame
    std::uint64_t seed_ = 0, previousSeed_ = 0;  // the background and the size
    std::vector<std::uint64_t> current_, previous_;
    std::vector<SDL_Rect> bounds_, previousBounds_;
    std::vector<long> wholeCost_;         // what drawing the commands before each one whole costs
    std::size_t changedAbove_ = 0;        // the first command the last frame changed; 0 when none
    std::vector<std::size_t> runStarts_;  // where the frame's later runs of changes start
    SDL_Texture* under_ = nullptr;
    bool underUnsupported_ = false;
    bool underValid_ = false;
    std::uint64_t underSeed_ = 0;
    std::vector<std::uint64_t> underCommands_;  // the signatures of the commands it holds
    std::vector<SDL_Rect> underBounds_;
};

}  // namespace engine
