#pragma once
// The Riddle game's scenes and templates: the level screen "Game_Rid" in both themes, its block
// and answer-slot templates, and the tutorial, lottery wheel and shop dialogs it opens.

#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace riddle::scenes {

void registerRiddleScenes(engine::World& world);

// The level screen's templates, by theme.
std::string blockTemplatePath(Theme theme);
std::string slotTemplatePath(Theme theme);

// Pieces of registerRiddleScenes.
void registerRiddleTemplates(engine::World& world);
void buildGameScene(engine::World& world, Theme theme);

// Opens the level screen on a level, as the level list does: the level and its pack's grid class
// are chosen, the level data loaded once, and "Game_Rid" of the current theme loaded.
void openLevelScreen(int level);

}  // namespace riddle::scenes
