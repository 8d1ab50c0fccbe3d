#pragma once
// The benchmarks draw offscreen and play no sound: SDL's dummy drivers, unless a display is there
// (the window benchmarks) or the caller chose drivers of its own.

#include <stdlib.h>

namespace bench {

inline void useDummyDrivers() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

}  // namespace bench
