#pragma once
// The scenes and templates of the app's start and its mode selection, in both themes:
//   "Splash"                       the start-up: both themes' backgrounds and the progress bar
//   "SelectMode_{theme}"           the four games, the theme button and the quit prompt
//   "Dialog/ThemeChange_{theme}"   the theme dialog
//   "Dialog/UpdatePanel_{theme}"   the new-version prompt
//   "Prefabs/JumpToConnect_{theme}", "Prefabs/JumpToCross_{theme}"
//                                  buttons that other screens place to lead straight into a game

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace frame::scenes {

// What the libraries built on the frame add to the start-up scene (their services' objects);
// called at the end of its build.
using SplashExtras = std::function<void(engine::World&)>;

void registerStartupScenes(engine::World& world, SplashExtras extras = {});

std::string selectModeScene(Theme theme);
std::string themeChangePath(Theme theme);
std::string updatePanelPath(Theme theme);
std::string jumpToConnectPath(Theme theme);
std::string jumpToCrossPath(Theme theme);

// The builders behind the registrations.
void buildSplash(engine::World& world);
void buildSelectMode(engine::World& world, Theme theme);
engine::Object* buildThemeChange(engine::World& world, engine::Object* parent, Theme theme);
engine::Object* buildUpdatePanel(engine::World& world, engine::Object* parent, Theme theme);
engine::Object* buildJumpButton(engine::World& world, engine::Object* parent, Theme theme,
                                bool toCross);

}  // namespace frame::scenes
