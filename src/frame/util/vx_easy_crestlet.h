#pragma once
// Base of scene components that want a delayed action they can stop.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class vx_EasyCrestlet : public engine::Component {
public:
    // Runs `action` after `delay` seconds of game time, on this component; the handle stops it.
    // Starts nothing, and gives an empty handle, when an ancestor of the object is inactive.
    engine::RoutineHandle DelayInvoke(float delay, std::function<void()> action);
};
