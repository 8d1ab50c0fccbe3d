#include "cross/core/vx_hint_buttons.h"

#include "engine/core/object.h"

void vx_HintSelectDialog::Hide() {
    _IsShowing = false;
    object().setActive(false);
}
