#pragma once
// The toast of the Cross level screen: a short localized message that fades out.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class vx_tishi : public engine::Component {
    ENGINE_COMPONENT("vx_tishi", "vx_tishi")

public:
    static inline engine::Handle<vx_tishi> single;
    std::array<std::string, 3> str{"Wrong Word Length", "Bonus word", "Duplicate bonus words"};
    engine::Handle<engine::Text> tex;
    engine::Handle<engine::CanvasGroup> Cangroup;

    // Index 0 to 2 of str; others are ignored with an error logged.
    void setText(int index);
    // A shown toast ends at once, and with it every running tween of the app.
    void oncomplete();

protected:
    void awake() override;
};
