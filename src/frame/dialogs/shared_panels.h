#pragma once
// The panels Riddle and Search share (shop, sale, free hints, sign-in, rate) exist once per game:
// the game recorded in "LastModeSelect" picks "Search/<base>_Sea" or "Riddle/<base>_Rid".

#include <string>
#include <string_view>

namespace frame {

// Search is the game recorded in "LastModeSelect" (2); Riddle otherwise.
bool searchIsLastMode();
// "Search/Shop_Sea" or "Riddle/Shop_Rid" for "Shop".
std::string sharedPanelName(std::string_view base);

}  // namespace frame
