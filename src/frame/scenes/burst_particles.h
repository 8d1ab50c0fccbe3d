#pragma once
// The one-shot sparkle burst of the games' recipes: a small object under `parent` whose particles
// wait to be played, leave without a steady stream, and shrink and fade out as they die. The
// caller sets how long, how many, how fast and how large.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/color.h"
#include "engine/ui/particles.h"
#include "engine/ui/sprite.h"

namespace frame::scenes {

engine::ParticleSystem* burstParticles(engine::World& world, const std::string& name,
                                       engine::Object* parent, engine::SpritePtr sprite,
                                       engine::Color colour);

}  // namespace frame::scenes
