#pragma once
// What the Riddle home, pack and level-list screens do alike each frame and on their buttons:
// the click, the back key that closes a dialog before it leaves, and the shop button that takes
// the special-offer badge's place once no offer runs.

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace riddle {

void click();
// The back key was pressed this frame with no dialog to close and no advert cover up: the
// screen's own back button is due. A press that closed a dialog is used up by it.
bool backPressed();
// The shop button and the offer badge share one place: the scene starts with the shop hidden,
// and the badge hides itself when no offer runs.
void showShopWhenNoOffer(const engine::Handle<engine::Object>& shop,
                         const engine::Handle<engine::Object>& offer);
// Click, then the Riddle hint shop.
void openShop();

}  // namespace riddle
