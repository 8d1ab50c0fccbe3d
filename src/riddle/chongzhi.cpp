/*
 * Runs a looping attention animation on a button, its tip and its halo, and can put them back at
 * any point. StartAct() records the resting values once and starts the coroutine, whose handle
 * also serves as the running flag. stopAct() ends both the coroutine and its tweens, then restores
 * from the recorded values.
 */
#include "riddle/chongzhi.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void setSprite(const engine::Handle<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (image) image->setSprite(sprite);
}

}  // namespace

void Chongzhi::StartAct() {
    if (acting()) return;
    // stuckAct() dereferences rest_, so it has to be filled before the routine starts.
    if (!rest_) {
        rest_ = Rest{};
        if (tishi) {
            rest_->tipPosition = tishi->localPosition();
            rest_->tipScale = tishi->localScale();
        }
        if (guanyun) rest_->haloAlpha = guanyun->alpha();
    }
    loop_ = startRoutine(stuckAct(), "stuckAct");
}

void Chongzhi::stopAct() {
    // The routine stops first so it adds no new tweens, and the tweens die before the values are
    // restored, or they would overwrite them.
    stopRoutine(loop_);
    loop_ = {};
    killTweens();
    setSprite(restbtn, sp[0]);
    object().setLocalEulerZ(0);
    if (tishi) {
        if (rest_) {
            tishi->setLocalPosition(rest_->tipPosition);
            tishi->setLocalScale(rest_->tipScale);
        }
        tishi->setActive(false);
    }
    if (guanyun) {
        if (rest_) guanyun->setAlpha(rest_->haloAlpha);
        guanyun->object().setActive(false);
    }
}

void Chongzhi::onDestroy() {
    killTweens();
}

void Chongzhi::killTweens() {
    // onDestroy() comes here too, and tweens() would dereference null when no engine is current.
    if (engine::Engine::current() == nullptr) return;
    tweens().kill(&object());
    if (tishi) tweens().kill(tishi.get());
    if (guanyun) tweens().kill(guanyun.get());
}

engine::Routine Chongzhi::stuckAct() {
    setSprite(restbtn, sp[1]);
    if (guanyun) guanyun->object().setActive(true);
    if (tishi) {
        tishi->setActive(true);
        // Out of the button to its own place.
        tishi->setPosition(object().position());
        // Keeps the resting z, so the tip grows in x and y only.
        tishi->setLocalScale({0, 0, rest_->tipScale.z});
        engine::tweenLocalMove(tweens(), *tishi, rest_->tipPosition, 0.5f);
        engine::tweenScale(tweens(), *tishi, rest_->tipScale, 0.5f);
    }
    co_await engine::seconds(0.5f);
    for (;;) {
        // Each 3 s cycle starts its full turn from 0; the waits match the tween lengths, so turn,
        // fade in and fade out follow one another.
        object().setLocalEulerZ(0);
        engine::tweenLocalRotate(tweens(), object(), -360, 1, engine::RotateMode::FastBeyond360);
        co_await engine::seconds(1);
        if (guanyun) engine::tweenAlpha(tweens(), *guanyun, 1, 1);
        co_await engine::seconds(1);
        if (guanyun) engine::tweenAlpha(tweens(), *guanyun, 0, 1);
        co_await engine::seconds(1);
    }
}
