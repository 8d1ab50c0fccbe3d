#pragma once
// The pause dialog of the Cross level screen, a scene object: Resume closes it, Home leaves the
// level (its play is saved as the screen goes).

#include "engine/core/component.h"

class vx_PauseAnds : public engine::Component {
    ENGINE_COMPONENT("vx_PauseAnds", "vx_PauseAnds")

public:
    bool IsShowing = false;

    void Opentn();
    void guan();
    // Closed at once, with no tween and no sound: nothing of it is left open.
    void CloseAtOnce();
    void Home();
};
