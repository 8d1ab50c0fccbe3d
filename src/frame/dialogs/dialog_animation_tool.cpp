/*
 * Shows a panel, with its mask when one is set, and starts its scale tween without resetting the
 * scale first.
 */
#include "frame/dialogs/dialog_animation_tool.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

void DialogAnimationTool::Show(engine::Object& tran, float scal) {
    if (engine::Object* mask = zhepanl.get()) mask->setActive(true);
    tran.setActive(true);
    engine::tweenScale(engine::Engine::current()->tweens(), tran, {scal, scal, 1}, 0.3f);
}
