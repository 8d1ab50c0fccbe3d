#pragma once
// The templates of the panels Riddle and Search share, in both themes, and of the Connect rate
// dialog:
//   "Dialog/Riddle/Shop_Rid_{theme}", "Dialog/Search/Shop_Sea_{theme}"       the hint shop
//   "Dialog/Riddle/Sales_Rid_{theme}", "Dialog/Search/Sales_Sea_{theme}"     the sale dialog
//   "Prefabs/Riddle/SpecialPanl_{theme}", "Prefabs/Search/SpecialPanl_{theme}"
//                                                                            the offer button
//   "Dialog/Riddle/Reward_Rid_{theme}", "Dialog/Search/Reward_Sea_{theme}"   free hints
//   "Dialog/Riddle/Daily_Rid_{theme}", "Dialog/Search/Daily_Sea_{theme}"     daily sign-in
//   "Dialog/Riddle/Rate_Rid_{theme}", "Dialog/Search/Rate_Sea_{theme}"       rate panel
//   "Dialog/Riddle/MoreGame_Rid_{theme}"                                     more games
//   "Dialog/Connect/Rate_Con_{theme}"                                        Connect rate dialog

#include <string>

#include "engine/core/world.h"
#include "frame/state/theme.h"

namespace services::scenes {

// The offer button a Riddle or Search screen places where its shop button is.
std::string specialPanlPath(bool search, Theme theme);

void registerServicesTemplates(engine::World& world);

}  // namespace services::scenes
