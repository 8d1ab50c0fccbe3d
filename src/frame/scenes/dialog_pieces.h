#pragma once
// The pieces the two dialog frameworks share across scenes, as templates in both themes: the
// mask panel that DialogManager places its dialogs under ("Dialog/MaskPanel_{theme}") and the dim
// layer of the Cross scene panels ("Prefabs/DialogBackground_{theme}"). A scene instantiates them
// under its canvas and hands them to DialogManager::MaskPanel and vx_ShareClass::dialogBackground.
// Both start hidden; the frameworks show them.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/color.h"
#include "frame/state/theme.h"

namespace frame::scenes {

struct DialogPieceStyle {
    engine::Color mask;  // over the scene behind a dialog
    engine::Color dim;   // behind the Cross scene panels
};

const DialogPieceStyle& dialogPieceStyle(Theme theme);

std::string maskPanelPath(Theme theme);
std::string dialogBackgroundPath(Theme theme);

void registerDialogPieces(engine::World& world);

}  // namespace frame::scenes
