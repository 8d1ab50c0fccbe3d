#pragma once
// The resume cover ("Blueprints/ADCover") that the advert service shows for a moment on the way
// back into the app, before the interstitial: a canvas of its own over every scene (below the
// device stand-ins' overlay, which draws the advert itself) whose full-screen shade takes every
// touch.

#include "engine/core/world.h"

namespace services::scenes {

void registerAdCover(engine::World& world);

}  // namespace services::scenes
