#pragma once
// The marks of the Riddle home, pack and level-list screens, white to be tinted: a padlock for
// what is still locked, a tick for what is done, an arrow for the current place, and a gear.

#include "engine/ui/sprite.h"

namespace riddle::scenes {

engine::SpritePtr lockSprite();
engine::SpritePtr tickSprite();
engine::SpritePtr arrowSprite();
engine::SpritePtr gearSprite();

}  // namespace riddle::scenes
