#pragma once
// The look of the shared panels per game and theme, and the few builders their recipes share:
// a dialog's root with its body and title, text, a button with a label, the round close button.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/color.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/state/theme.h"

namespace services::scenes {

enum class PanelGame { Riddle, Search, Connect };

struct PanelLook {
    engine::Color panel, panelEdge, title, text, quietText;
    engine::Color row, button, buttonText, accent, accentText, closeButton, closeText;
};

const PanelLook& panelLook(PanelGame game, Theme theme);

// "Riddle/", "Search/" or "Connect/" + base + "_Rid", "_Sea" or "_Con".
std::string panelName(PanelGame game, const std::string& base);

// A root over the whole mask carrying the dialog, and its body: a rounded panel of `size` with
// the title along its top. Returns the body; things placed with `top` anchors keep their place
// when the body shrinks from below.
engine::Object* dialogBody(engine::World& w, engine::Object* root, const PanelLook& look,
                           engine::Vec2 size, const std::string& title);
// Positioned from the parent's top centre.
engine::Object* fromTop(engine::World& w, const std::string& name, engine::Object* parent, float y,
                        engine::Vec2 size);
engine::Text* text(engine::World& w, const std::string& name, engine::Object* parent,
                   engine::Vec2 position, engine::Vec2 size, const std::string& value, int fontSize,
                   engine::Color colour, bool bold = true);
// A rounded button in `colour` with a label.
engine::Button* textButton(engine::World& w, const std::string& name, engine::Object* parent,
                           engine::Vec2 position, engine::Vec2 size, engine::Color colour,
                           const std::string& value, int fontSize, engine::Color textColour,
                           std::function<void()> onClick);
// The round close button in the body's top right corner.
engine::Button* closeButton(engine::World& w, engine::Object* body, const PanelLook& look,
                            std::function<void()> onClick);
// The button's label.
engine::Text* buttonLabel(engine::Button& button);
// A white five-pointed star, to be tinted.
engine::SpritePtr starSprite();
// Five stars in a row.
void starRow(engine::World& w, engine::Object* parent, float y, float size, engine::Color colour);

}  // namespace services::scenes
