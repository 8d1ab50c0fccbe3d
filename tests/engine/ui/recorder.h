/*
 * Turns handler calls into strings in a list that the test owns, so a whole interaction can be
 * compared with one expected sequence. Recorders on several objects can share a list, which then
 * also shows the order of events between objects. Events are appended as they arrive and never
 * removed here, so a test clears the list between interactions.
 */
#pragma once
// Recording doubles for pointer and collider handlers: each call appends "<object>:<event>".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/collider.h"
#include "engine/ui/events.h"

namespace uitest {

using Calls = std::vector<std::string>;

// Implements no drag handler, so drags leave no entries. It records alongside other handlers on
// its object, such as a button, and leaves the event itself unchanged.
class PointerRecorder final : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerClickHandler,
                              public engine::PointerEnterHandler,
                              public engine::PointerExitHandler {
    ENGINE_COMPONENT("PointerRecorder", "uitest.PointerRecorder")
public:
    explicit PointerRecorder(Calls& calls) : calls_(calls) {}
    void onPointerDown(engine::PointerEvent&) override { add("down"); }
    void onPointerUp(engine::PointerEvent&) override { add("up"); }
    void onPointerClick(engine::PointerEvent&) override { add("click"); }
    void onPointerEnter(engine::PointerEvent&) override { add("enter"); }
    void onPointerExit(engine::PointerEvent&) override { add("exit"); }

private:
    void add(const char* what) { calls_.push_back(object().name() + ":" + what); }
    // Held by reference: the list must outlive the last event sent to this component.
    Calls& calls_;
};

// Collider callbacks carry no event, so only the object's name and the kind of call are recorded.
// Separate entries for up and upAsButton tell a release over the pressed collider from one
// elsewhere.
class ColliderRecorder final : public engine::Component, public engine::ColliderHandler {
    ENGINE_COMPONENT("ColliderRecorder", "uitest.ColliderRecorder")
public:
    explicit ColliderRecorder(Calls& calls) : calls_(calls) {}
    void onMouseDown() override { add("down"); }
    void onMouseEnter() override { add("enter"); }
    void onMouseExit() override { add("exit"); }
    void onMouseUp() override { add("up"); }
    void onMouseUpAsButton() override { add("upAsButton"); }

private:
    // The name is read at the time of the call, so renaming an object changes its later entries
    // only.
    void add(const char* what) { calls_.push_back(object().name() + ":" + what); }
    Calls& calls_;
};

}  // namespace uitest
