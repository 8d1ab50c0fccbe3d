#pragma once
// How the Riddle screens look in each theme: Space is a night sky with indigo tiles and cyan
// selection, Ocean a bright sea with sand tiles and coral selection. The recipes take all their
// colours from here, so both themes come from one recipe.

#include <array>

#include "engine/ui/color.h"
#include "frame/state/theme.h"
#include "riddle/scenes/riddle_art.h"

namespace riddle::scenes {

struct RiddleLook {
    engine::Color skyTop, skyBottom;
    // Stars (Space) or bubbles (Ocean).
    engine::Color sparkle;
    bool bubbles = false;
    engine::Color title, subtitle;
    TileArt tracedPill;
    engine::Color traced;
    TileArt board;
    TileArt block, blockSelected;
    engine::Color burst;
    TileArt slot, slotLottery;
    engine::Color slotText;
    engine::Color slotGlow, star;
    TileArt button;
    engine::Color buttonText;
    TileArt hintButton;
    engine::Color badge, badgeText;
    engine::Color haloColour;
    TileArt tip;
    engine::Color tipText;
    TileArt dialog;
    engine::Color dialogTitle, dialogText;
    TileArt dialogButton;
    engine::Color finishShade, compliment;
    // The leaves that fly into the score tree.
    engine::Color leaf;
    std::array<engine::Color, 6> wheel;
    engine::Color wheelText, pointer;
};

const RiddleLook& riddleLook(Theme theme);

}  // namespace riddle::scenes
