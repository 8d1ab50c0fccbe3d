/*
 * Starts the scale tweens that open and close a body. Opening also raises the flag that
 * vx_DialogManager lowers on dismissal; closing leaves that flag alone.
 */
#include "frame/dialogs/vx_animation_util.h"

#include "engine/core/handle.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_dialog_manager.h"

namespace {

constexpr float kSeconds = 0.25f;

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

engine::TweenRef vx_AnimationUtil::GetDialogShowingAnimation(engine::Object& transform) {
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = true;
    // Set before the tween is made, so the body grows from nothing whatever scale it had.
    transform.setLocalScale({0, 0, 0});
    return engine::tweenScale(tweens(), transform, DialogManager::ratio, kSeconds)
        .setEase(engine::Ease::OutBack);
}

engine::TweenRef vx_AnimationUtil::GetDialogShowingAnimation(engine::Object& transform,
                                                             std::function<void()> back) {
    engine::TweenRef tween = GetDialogShowingAnimation(transform);
    if (back) tween.onComplete(std::move(back));
    return tween;
}

engine::TweenRef vx_AnimationUtil::GetDialogDimissingAnimation(engine::Object& transform) {
    // The completion step holds a handle, not the reference, because the body can be destroyed
    // while the tween runs; it then does nothing.
    engine::Handle<engine::Object> body(&transform);
    return engine::tweenScale(tweens(), transform, 0, kSeconds).onComplete([body] {
        if (engine::Object* o = body.get()) {
            o->setLocalPosition({0, 0, 0});
            o->setActive(false);
        }
    });
}
