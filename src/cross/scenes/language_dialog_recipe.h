#pragma once
// The Cross language picker as a template in both themes ("Prefabs/vx_LanguageDialog_{theme}"):
// a panel with a title, a scrolling list of the 17 languages by their own names, 180 units
// apart, each with its selection frame, the travelling frame with its check mark, and the OK
// control that closes it. The Cross home instantiates it under its canvas; it starts at scale 0.

#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace frame::scenes {

std::string languageDialogPath(Theme theme);

void registerLanguageDialog(engine::World& world);

}  // namespace frame::scenes
