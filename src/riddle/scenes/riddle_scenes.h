#pragma once
// The Riddle game's scenes and templates: the home "Home_Rid", the pack screen "Page_Rid", the
// level list "Level_Rid" and the level screen "Game_Rid" in both themes, their row, block and
// answer-slot templates, and the settings, tutorial, lottery wheel and shop dialogs.

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/state/theme.h"

class GameControl;

namespace riddle::scenes {

void registerRiddleScenes(engine::World& world);

// The level screen's templates, by theme.
std::string blockTemplatePath(Theme theme);
std::string slotTemplatePath(Theme theme);

// The pack row and its unlock effect, and the topic row, by theme.
std::string packRowPath(Theme theme);
std::string packUnlockPath(Theme theme);
std::string topicRowPath(Theme theme);

// The win's panel of the level screen, with its tree, and the templates it and the hints copy.
void buildSuccessPanel(engine::World& world, engine::Object* canvas, ::GameControl& control,
                       Theme theme);
std::string hintLetterTemplatePath(Theme theme);
std::string hintArrivalTemplatePath(Theme theme);
void registerEffectTemplates(engine::World& world);
// The sale template with the lottery wheel's offer; after the services' templates.
void registerOffsalesTemplates(engine::World& world);

// A dialog's body panel with its title, on a root over the whole mask.
engine::Object* dialogBody(engine::World& world, engine::Object* root, Theme theme,
                           engine::Vec2 size, const std::string& title);
// The tutorial dialog's template.
engine::Object* buildHelpDialog(engine::World& world, engine::Object* parent, Theme theme);

// A resource path joined to the theme number ("Prefabs/Riddle/Ablock_1").
std::string themed(const std::string& base, Theme theme);
using ThemedBuild = engine::Object* (*)(engine::World&, engine::Object*, Theme);
// Registers the template `base` of both themes, each built by `build` with its theme.
void registerThemed(engine::World& world, const std::string& base, ThemedBuild build);

// Pieces of registerRiddleScenes.
void registerRiddleTemplates(engine::World& world);
void registerPageTemplates(engine::World& world);
void registerLevelTemplates(engine::World& world);
void registerSettingTemplate(engine::World& world);
void buildGameScene(engine::World& world, Theme theme);
void buildHomeScene(engine::World& world, Theme theme);
void buildPageScene(engine::World& world, Theme theme);
void buildLevelScene(engine::World& world, Theme theme);

// Opens the level screen on a level, as the level list does: the level and its pack's grid class
// are chosen, the level data loaded once, and "Game_Rid" of the current theme loaded.
void openLevelScreen(int level);

}  // namespace riddle::scenes
