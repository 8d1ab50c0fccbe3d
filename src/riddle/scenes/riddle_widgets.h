#pragma once
// Small builders the Riddle recipes share: a picture, a label and a button placed in their parent
// by anchored position and size (canvas units, y up).

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "riddle/scenes/riddle_art.h"
#include "riddle/scenes/riddle_look.h"

namespace riddle::scenes {

engine::Object* uiObject(engine::World& w, const std::string& name, engine::Object* parent,
                         engine::Vec2 position, engine::Vec2 size);
// Stretched over the whole parent.
engine::Object* fill(engine::World& w, const std::string& name, engine::Object* parent);

engine::Image* picture(engine::World& w, const std::string& name, engine::Object* parent,
                       engine::Vec2 position, engine::Vec2 size, engine::SpritePtr sprite,
                       engine::Color colour = engine::Color::white());
// A rounded panel of the tile art, stretched by slicing.
engine::Image* panel(engine::World& w, const std::string& name, engine::Object* parent,
                     engine::Vec2 position, engine::Vec2 size, const TileArt& art, float radius);

engine::Text* label(engine::World& w, const std::string& name, engine::Object* parent,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    engine::Color colour, bool bold = true,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A rounded button with a label; `onClick` is bound for the life of the scene.
engine::Button* button(engine::World& w, const std::string& name, engine::Object* parent,
                       engine::Vec2 position, engine::Vec2 size, const TileArt& art,
                       const std::string& text, int fontSize, engine::Color textColour,
                       std::function<void()> onClick);

// The theme's sky over the whole canvas, with its stars or bubbles.
void sky(engine::World& w, engine::Object* canvas, const RiddleLook& look);

}  // namespace riddle::scenes
