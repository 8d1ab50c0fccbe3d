#pragma once
// The short burst on a cell that a hint uncovers; each copy removes itself after 0.6 s.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class vx_HintLetterEffect : public engine::Component {
    ENGINE_COMPONENT("vx_HintLetterEffect", "vx_HintLetterEffect")

public:
    engine::Handle<engine::Object> lizi1;
    engine::Handle<engine::Object> lizi2;
    // The board's letter size, written by the controller at each level start.
    float size = 0;

protected:
    void start() override;
};
