#pragma once
// The Search menus in both themes: the home "Home_Sea" and the pack and puzzle screen "Level_Sea"
// with its two row templates. Their look follows the mode selection's, with the Search badge
// colour. No scene of the app holds UISplash.

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "frame/state/theme.h"

namespace search::scenes {

void registerSeaMenuScenes(engine::World& world);

std::string packRowTemplatePath(Theme theme);
std::string puzzleRowTemplatePath(Theme theme);

// Pieces of registerSeaMenuScenes.
void buildHomeScene(engine::World& world, Theme theme);
void buildLevelScene(engine::World& world, Theme theme);
void registerRowTemplates(engine::World& world);

// Shared by the menus: a round header button with a label, and a closed padlock.
engine::Object* roundButton(engine::World& world, const std::string& name, engine::Object* parent,
                            engine::Vec2 position, const std::string& text, Theme theme);
engine::SpritePtr padlock();
// A white five-pointed star, to be tinted.
engine::SpritePtr starSprite();
// A rounded panel drawn by UIRadiusRectangle in `colour`.
engine::Object* roundedPanel(engine::World& world, const std::string& name, engine::Object* parent,
                             engine::Vec2 position, engine::Vec2 size, engine::Color colour,
                             float radio);

}  // namespace search::scenes
