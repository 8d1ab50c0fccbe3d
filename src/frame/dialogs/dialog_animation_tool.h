#pragma once
// The opening of the two shop panels that are not pooled dialogs: their shared mask on, the
// panel on and scaled up. Closing them is their own business.

#include "engine/core/handle.h"
#include "engine/core/object.h"

class DialogAnimationTool {
public:
    // The shop panels' mask; each scene that uses the tool sets it to its own.
    static inline engine::Handle<engine::Object> zhepanl;

    // zhepanl and the panel shown, the panel scaled to (scal, scal, 1) in 0.3 s.
    static void Show(engine::Object& tran, float scal);
};
