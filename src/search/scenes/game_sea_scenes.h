#pragma once
// The Search game screen "Game_Sea" in both themes, its letter-cell, word-entry and line
// templates, and the win, pause, hint and settings dialogs:
//   "Game_Sea_{theme}"
//   "Prefabs/Search/CharView_{theme}", "Prefabs/Search/AnswerWord_{theme}",
//   "Prefabs/Search/AnswerLine_{theme}", "Prefabs/Search/HintItem_{theme}"
//   "Dialog/Search/Finish_Sea_{theme}", "Dialog/Search/Pause_Sea_{theme}",
//   "Dialog/Search/HintPanel_Sea_{theme}", "Dialog/Search/Setting_Sea_{theme}"

#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace search::scenes {

void registerGameSea(engine::World& world);

std::string charViewPath(Theme theme);
std::string answerWordPath(Theme theme);
std::string answerLinePath(Theme theme);
std::string hintItemPath(Theme theme);

// Pieces of registerGameSea.
void buildGameScene(engine::World& world, Theme theme);
void registerGameTemplates(engine::World& world);
void registerGameDialogs(engine::World& world);

// Opens the game screen on the puzzle with this running number among the current language's
// packs (the last one beyond them), as the puzzle list would.
void openGameScreen(int level);

}  // namespace search::scenes
