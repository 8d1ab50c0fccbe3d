#pragma once
// The bottom of the frame that has stayed the same, kept drawn in a texture of the screen's size:
// backgrounds, gradients, panels and frames under whatever moves are drawn once and then copied
// in one opaque blit each frame, until one of them changes. Each draw command is signed by what
// it draws (vertices, texture, text, clip); the layer holds the longest run of commands from the
// bottom whose signatures match the previous frame's, grows when more of the frame settles, and
// is drawn again when something in it changes.

#include <cstdint>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class StaticLayer {
public:
    explicit StaticLayer(SDL_Renderer* renderer);
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // What to draw this frame: commands [0, layered) come from the layer, of which
    // [drawFrom, layered) are to be drawn into it first (from a clear background when `clear`);
    // the rest goes onto the screen over the copied layer. With `layered` 0 the layer is not used.
    struct Plan {
        std::size_t layered = 0;
        std::size_t drawFrom = 0;
        bool clear = false;
    };
    // Signs the frame and plans it against the layer and the previous frame.
    Plan plan(const DrawList& list, Color background, int width, int height);
    // The layer's texture at the screen size, made on first use; null when the renderer cannot
    // draw into textures (the layer then stays off).
    SDL_Texture* texture();
    // Called once the frame is drawn as planned.
    void drawn(const Plan& plan);
    // Draws nothing from the layer until the frame has settled again.
    void drop();

    std::size_t layeredCommands() const { return layered_.size(); }

private:
    void sign(const DrawList& list, Color background);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool unsupported_ = false;
    std::vector<std::uint64_t> current_, previous_, layered_;
};

}  // namespace engine
