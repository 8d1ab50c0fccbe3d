#pragma once
// Pointer events of the UI path, and the interfaces a component implements to receive them.
// The UI raycast decides the target; a press bubbles up from the topmost hit to the first object
// with a handler, the release goes to the object that got the press, a click when the release is
// over the same handler, drags to the first object up the tree with a drag handler. Enter and
// exit follow the pointer while it is down (touch semantics: mouse button 0 is touch 0).

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;
class Graphic;
class Canvas;

struct RaycastHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it belongs to
    Vec3 worldPosition;        // where the pointer meets the canvas plane
    int depth = 0;             // draw order within all canvases: higher is drawn later
};

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;                   // screen pixels
    Vec2 delta;                      // since the last frame
    Vec2 pressPosition;              // where the press began
    Object* pointerPress = nullptr;  // receives up and click
    Object* pointerDrag = nullptr;   // receives drag
    Object* pointerEnter = nullptr;  // the object under the pointer
    RaycastHit currentRaycast;
    RaycastHit pressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    // A handler may mark the event used; nothing else reads it.
    bool used = false;
};

class PointerDownHandler {
public:
    virtual void onPointerDown(PointerEvent& e) = 0;

protected:
    ~PointerDownHandler() = default;
};
class PointerUpHandler {
public:
    virtual void onPointerUp(PointerEvent& e) = 0;

protected:
    ~PointerUpHandler() = default;
};
class PointerClickHandler {
public:
    virtual void onPointerClick(PointerEvent& e) = 0;

protected:
    ~PointerClickHandler() = default;
};
class PointerEnterHandler {
public:
    virtual void onPointerEnter(PointerEvent& e) = 0;

protected:
    ~PointerEnterHandler() = default;
};
class PointerExitHandler {
public:
    virtual void onPointerExit(PointerEvent& e) = 0;

protected:
    ~PointerExitHandler() = default;
};
// Told at the press, before any drag starts (a scroll view stops its inertia there).
class InitializePotentialDragHandler {
public:
    virtual void onInitializePotentialDrag(PointerEvent& e) = 0;

protected:
    ~InitializePotentialDragHandler() = default;
};
class BeginDragHandler {
public:
    virtual void onBeginDrag(PointerEvent& e) = 0;

protected:
    ~BeginDragHandler() = default;
};
class DragHandler {
public:
    virtual void onDrag(PointerEvent& e) = 0;

protected:
    ~DragHandler() = default;
};
class EndDragHandler {
public:
    virtual void onEndDrag(PointerEvent& e) = 0;

protected:
    ~EndDragHandler() = default;
};

}  // namespace engine
