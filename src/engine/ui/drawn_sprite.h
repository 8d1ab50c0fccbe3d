#pragma once
// Sprites drawn in code rather than loaded: the first call under a key draws the picture and
// encodes it, and every later call in the process shares that sprite (and so the renderer's one
// upload of it), however many scenes are built. A template's pictures can be drawn ahead, on a
// worker thread, so that building it later costs no drawing in the frame it is built in.

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/ui/raster.h"
#include "engine/ui/sprite.h"

namespace engine {

class World;
class Object;

// The sprite `name` of the texture "`folder`/`name`", drawn by `draw` on first use. A picture
// that cannot be encoded is logged and gives none. `draw` may be kept and run later on another
// thread (see drawPicturesAhead): it captures by value and touches nothing shared.
SpritePtr drawnSprite(const std::string& folder, const std::string& name, SpriteBorder border,
                      const std::function<Raster()>& draw);
// The same for a picture whose every pixel is the colour `shader` gives at its centre (y down),
// sliced by `border` on all four sides.
SpritePtr shadedSprite(const std::string& folder, const std::string& name, int width, int height,
                       float border, const std::function<Color(float x, float y)>& shader);

// Builds the template at `path` under `parent`, which must be inactive, so that nothing in it
// wakes, with every drawn picture it asks for that is not drawn yet left blank, and destroys the
// build again; then draws those pictures into the cache on a worker thread. Ready once they are
// drawn (at once when there were none); a build of the template from then on draws nothing.
// Throws what the template's recipe throws.
std::shared_future<void> drawPicturesAhead(World& world, const std::string& path, Object& parent);

}  // namespace engine
