#pragma once
// The open and close scale tweens of the Cross dialogs and scene panels.

#include <functional>

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

class vx_AnimationUtil {
public:
    // Sets dialogIsShow, then scales the body from 0 to DialogManager::ratio in 0.25 s (OutBack).
    static engine::TweenRef GetDialogShowingAnimation(engine::Object& transform);
    // The same; `back`, when given, runs once the body is open.
    static engine::TweenRef GetDialogShowingAnimation(engine::Object& transform,
                                                      std::function<void()> back);
    // Scales the body to 0 in 0.25 s; on completion it is put back at the origin and hidden. A
    // completion step the caller sets replaces that one (Cross dialogs destroy themselves).
    static engine::TweenRef GetDialogDimissingAnimation(engine::Object& transform);
};
