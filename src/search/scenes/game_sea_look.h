#pragma once
// How the Search game screen and its dialogs look in each theme: the dialogs' panel look, with a
// pale board in both themes, since the letters stand black on it until they are found.

#include "engine/ui/color.h"
#include "frame/state/theme.h"
#include "services/scenes/panel_pieces.h"

namespace search::scenes {

struct GameSeaLook {
    services::scenes::PanelLook panel;
    engine::Color board, boardEdge;
    engine::Color info, infoCaption, infoValue;
    engine::Color word, selectionText;
    engine::Color pauseButton, hintButton, shopButton, buttonText;
};

const GameSeaLook& gameSeaLook(Theme theme);

}  // namespace search::scenes
