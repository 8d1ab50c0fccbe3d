#pragma once
// The Riddle game's scenes and templates: the home "Home_Rid", the pack screen "Page_Rid", the
// level list "Level_Rid" and the level screen "Game_Rid" in both themes, their row, block and
// answer-slot templates, and the settings, tutorial, lottery wheel and shop dialogs.

#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace riddle::scenes {

void registerRiddleScenes(engine::World& world);

// The level screen's templates, by theme.
std::string blockTemplatePath(Theme theme);
std::string slotTemplatePath(Theme theme);

// The pack row and its unlock effect, and the topic row, by theme.
std::string packRowPath(Theme theme);
std::string packUnlockPath(Theme theme);
std::string topicRowPath(Theme theme);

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
