/*
 * Hands out a pooled letter button when takeIdle yields one and makes a new copy under the key
 * panel otherwise, while clearK switches a button off and returns it to keylist.
 */
#include "cross/core/vx_value_keyarry.h"

#include "engine/core/world.h"
#include "frame/util/idle_list.h"

vx_LetterBtn* vx_valueKeyarry::Getkbtn() {
    if (vx_LetterBtn* button = frame::takeIdle(keylist)) return button;
    engine::Object* copy = world().instantiate(Keybtn, keyPanl.get());
    if (!copy) return nullptr;
    copy->setLocalScale({1, 1, 0});
    return copy->getComponent<vx_LetterBtn>();
}

void vx_valueKeyarry::clearK(vx_LetterBtn& button) {
    button.hasvalue = false;
    button.object().setActive(false);
    keylist.emplace_back(&button);
}
