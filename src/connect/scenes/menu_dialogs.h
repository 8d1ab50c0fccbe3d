#pragma once
// The recipes of the Connect dialogs that the home and the level screen share: pause and
// settings, the daily slot, the help and the language picker.

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace connect::scenes {

engine::Object* buildPause(engine::World& w, engine::Object* parent, Theme theme);
engine::Object* buildSetting(engine::World& w, engine::Object* parent, Theme theme);
engine::Object* buildSlotMachine(engine::World& w, engine::Object* parent, Theme theme);
engine::Object* buildHelp(engine::World& w, engine::Object* parent, Theme theme);
engine::Object* buildLanguage(engine::World& w, engine::Object* parent, Theme theme);

}  // namespace connect::scenes
