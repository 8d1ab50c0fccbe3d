#pragma once
// How the Connect screens look in each theme: Space draws white letters on violet keys and
// glassy tiles over a night sky, Ocean black letters on sand tiles and coral keys over the sea.
// The recipes take every colour from here, so both themes come from one recipe.

#include "engine/ui/color.h"
#include "frame/state/theme.h"

namespace connect::scenes {

struct ConnectLook {
    bool ocean = false;
    engine::Color title, subtitle;
    engine::Color tileEmpty, tileFound, tileEdge, star;
    engine::Color wheel, wheelEdge;
    engine::Color key, keySelected, keyLetter, keyGlow;
    engine::Color trace, traceGlow;
    engine::Color displayBox, displayText;
    engine::Color button, buttonText, accent, accentText;
    engine::Color coin, leaf;
    engine::Color dialog, dialogEdge, dialogTitle, dialogText, row;
    engine::Color toast, toastText;
    // The wheel's radius in this theme.
    float wheelRadius = 250;
};

const ConnectLook& connectLook(Theme theme);

}  // namespace connect::scenes
