#pragma once
// The pressed look of touch objects with a collider: pressing swaps the normal look for the
// pressed one, releasing swaps back. `Buttonclick` serves Connect screens (held by the Connect
// mask and tutorials); the Cross screens' `vx_Buttonclick` shares the base.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/collider.h"

class ButtonclickBase : public engine::Component, public engine::ColliderHandler {
public:
    engine::Handle<engine::Object> ying;
    engine::Handle<engine::Object> normal;
    // Ignore presses while the mask is up.
    bool z = true;
    // Accept presses while a tutorial is up.
    bool e = false;

    void onMouseDown() override;
    // The normal look comes back on every release, held press or not.
    void onMouseUp() override;

protected:
    virtual engine::Object* mask() const = 0;
    virtual bool tutorialUp() const = 0;
    virtual bool keepNormal() const { return false; }
};

class Buttonclick final : public ButtonclickBase {
    ENGINE_COMPONENT("Buttonclick", "Buttonclick")
protected:
    engine::Object* mask() const override;
    bool tutorialUp() const override;
};
