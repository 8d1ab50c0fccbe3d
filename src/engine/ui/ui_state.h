#pragma once
// The dispatch state the UI system keeps between frames: the current press and the collider
// under the pointer.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/collider.h"
#include "engine/ui/events.h"
#include "engine/ui/ui.h"

namespace engine {

struct Ui::PointerState {
    bool pressed = false;
    PointerEvent event;
    Handle<Object> press, drag, enter;
    std::vector<Handle<Object>> hovered;
    Vec2 last;

    void sync() {
        event.pointerPress = press.get();
        event.pointerDrag = drag.get();
        event.pointerEnter = enter.get();
    }
};

struct Ui::ColliderState {
    Handle<Collider> down;
    Handle<Collider> over;
};

}  // namespace engine
