#pragma once
// Sprites drawn in code rather than loaded: the first call under a key draws the picture and
// encodes it, and every later call in the process shares that sprite (and so the renderer's one
// upload of it), however many scenes are built.

#include <functional>
#include <string>

#include "engine/ui/raster.h"
#include "engine/ui/sprite.h"

namespace engine {

// The sprite `name` of the texture "`folder`/`name`", drawn by `draw` on first use. A picture
// that cannot be encoded is logged and gives none.
SpritePtr drawnSprite(const std::string& folder, const std::string& name, SpriteBorder border,
                      const std::function<Raster()>& draw);
// The same for a picture whose every pixel is the colour `shader` gives at its centre (y down),
// sliced by `border` on all four sides.
SpritePtr shadedSprite(const std::string& folder, const std::string& name, int width, int height,
                       float border, const std::function<Color(float x, float y)>& shader);

}  // namespace engine
