#pragma once
// The Connect game's scenes and templates: the level screen "Game_Con" in both themes, its
// tile, key, trace, letter, row, praise, coin and leaf templates, and the shop, free-coins, sale,
// remove-ads, level-complete, hint-tutorial, pause and settings, daily slot, help and language
// dialogs; the home, chapter and level screens.

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/state/theme.h"

namespace connect::scenes {

void registerConnectScenes(engine::World& world);

// The templates by base name ("Connect/Valuebtn") and theme.
std::string templatePath(const std::string& base, Theme theme);

// Pieces of registerConnectScenes.
void registerConnectTemplates(engine::World& world);
void registerConnectDialogs(engine::World& world);
void buildGameScene(engine::World& world, Theme theme);
using DialogRecipe = engine::Object* (*)(engine::World&, engine::Object*, Theme);
// Registers each recipe under "Dialog/" and its name, in both themes.
void registerDialogRecipes(engine::World& world,
                           std::span<const std::pair<const char*, DialogRecipe>> dialogs);
// The pause and settings, daily slot, help and language dialogs.
void registerConnectMenuDialogs(engine::World& world);

// The home, chapter and level screens, their templates, and the level-complete dialogs.
void buildHomeScene(engine::World& world, Theme theme);
void buildPageScene(engine::World& world, Theme theme);
void buildLevelScene(engine::World& world, Theme theme);
void registerPageTemplates(engine::World& world);
void registerLevelTemplates(engine::World& world);
void registerFinishDialogs(engine::World& world);
std::string chapterGroupPath(Theme theme);
std::string levelEntryPath(Theme theme);
// The most wheel letters of any level in any language: the level entry's labels.
inline constexpr int kMostWheelLetters = 10;

// Small builders the Connect recipes share.
engine::Object* box(engine::World& w, const std::string& name, engine::Object* parent,
                    engine::Vec2 position, engine::Vec2 size);
engine::Text* text(engine::World& w, const std::string& name, engine::Object* parent,
                   engine::Vec2 position, engine::Vec2 size, const std::string& value, int fontSize,
                   engine::Color colour);
engine::Button* roundButton(engine::World& w, const std::string& name, engine::Object* parent,
                            engine::Vec2 position, engine::Vec2 size, engine::Color colour,
                            const std::string& caption, engine::Color captionColour,
                            std::function<void()> onClick);

// A dialog's root panel with its title, over the mask.
engine::Object* dialogBody(engine::World& w, engine::Object* root, const struct ConnectLook& look,
                           engine::Vec2 size, const std::string& title,
                           engine::Text** titleText = nullptr);

// Opens the level screen on a level of the current Connect language.
void openLevelScreen(int level);

}  // namespace connect::scenes
