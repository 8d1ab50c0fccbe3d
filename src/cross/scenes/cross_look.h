#pragma once
// The two themes of the Cross level screen as data: the colours of the board, the wheel, the
// word display, the panels and the buttons. Every recipe takes one of these; nothing else differs
// between "Game_Cro_0" and "Game_Cro_1".

#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "frame/state/theme.h"

namespace cross::scenes {

struct CrossLook {
    engine::Color cell, cellEdge, found, hintLetter;
    engine::Color letterIdle, letterSelected, letterInk;
    engine::Color wheel, wheelEdge, trace;
    engine::Color display, displayInk;
    engine::Color panel, panelEdge, panelInk;
    engine::Color button, buttonInk, header;
    engine::Color star, coin, burst, mask, selectMask;
};

const CrossLook& crossLook(Theme theme);

// A disc of one colour (the letter buttons swap between two).
engine::SpritePtr colouredDisc(engine::Color colour);
// A five-pointed star, white, to be tinted.
engine::SpritePtr starSprite();

}  // namespace cross::scenes
