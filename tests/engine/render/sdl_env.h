#pragma once
// Tests run without a sound card, and without a display unless one is given.

#include <stdlib.h>

namespace rendertest {

inline void useDummyDrivers() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

}  // namespace rendertest
