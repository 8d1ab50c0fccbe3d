/*
 * Declares functions that share one shape: world, parent and theme go in and an object comes out.
 * Panels that serve several games also take the game, which together with the theme selects the
 * colours.
 */
#pragma once
// The builders behind the shared panels' registrations, one per template kind.

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/state/theme.h"
#include "services/scenes/panel_pieces.h"

namespace services::scenes {

engine::Object* buildShop(engine::World& w, engine::Object* parent, PanelGame game, Theme theme);
engine::Object* buildSales(engine::World& w, engine::Object* parent, PanelGame game, Theme theme);
engine::Object* buildSpecialPanl(engine::World& w, engine::Object* parent, PanelGame game,
                                 Theme theme);
engine::Object* buildFreeHints(engine::World& w, engine::Object* parent, PanelGame game,
                               Theme theme);
engine::Object* buildDaily(engine::World& w, engine::Object* parent, PanelGame game, Theme theme);
engine::Object* buildRatePanl(engine::World& w, engine::Object* parent, PanelGame game,
                              Theme theme);
// Takes no game because the list uses the Riddle look.
engine::Object* buildMoreGame(engine::World& w, engine::Object* parent, Theme theme);
// Takes no game because it uses the Connect look. It attaches Rate, a different class from the
// RatePanl of buildRatePanl.
engine::Object* buildConnectRate(engine::World& w, engine::Object* parent, Theme theme);

}  // namespace services::scenes
