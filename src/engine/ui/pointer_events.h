#pragma once
// Pointer events of an object as callback lists, so a scene recipe can bind a board's press and
// release to game functions without a class of its own.

#include "engine/core/component.h"
#include "engine/ui/events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class PointerEvents final : public Component,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
    ENGINE_COMPONENT("EventTrigger", "engine.ui.EventTrigger")
public:
    UiEvent<PointerEvent&> down, up, click, enter, exit, beginDrag, drag, endDrag;

    void onPointerDown(PointerEvent& e) override { down.invoke(e); }
    void onPointerUp(PointerEvent& e) override { up.invoke(e); }
    void onPointerClick(PointerEvent& e) override { click.invoke(e); }
    void onPointerEnter(PointerEvent& e) override { enter.invoke(e); }
    void onPointerExit(PointerEvent& e) override { exit.invoke(e); }
    void onBeginDrag(PointerEvent& e) override { beginDrag.invoke(e); }
    void onDrag(PointerEvent& e) override { drag.invoke(e); }
    void onEndDrag(PointerEvent& e) override { endDrag.invoke(e); }
};

}  // namespace engine
