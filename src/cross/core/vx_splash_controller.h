#pragma once
// Brings the Cross singletons into being a frame after its scene object is made, before the Cross
// screens need them, and on a first Cross run lets the strategy settle the seven-day sign-in.

#include "engine/core/component.h"

class vx_SplashController : public engine::Component {
    ENGINE_COMPONENT("vx_SplashController", "vx_SplashController")

protected:
    void awake() override;
};
