/*
 * Builds a tween sequence from the configured steps and plays it on the object's local rotation.
 * start and onEnable test PlayOnEnable in opposite ways, so one setting does not schedule Play
 * from both. Play keeps the sequence in sq, through which onDisable and Stop kill it.
 */
#include "frame/fx/gui_rotate_seqence_animation.h"

#include "engine/engine.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

void GUIRotateSeqenceAnimation::start() {
    self = &engine::RectTransform::of(object());
    if (!PlayOnEnable && PlayOnStart) invoke("Play", delay, [this] { Play(); });
}

void GUIRotateSeqenceAnimation::onEnable() {
    if (!PlayOnEnable) return;
    if (!self) self = &engine::RectTransform::of(object());
    invoke("Play", delay, [this] { Play(); });
}

void GUIRotateSeqenceAnimation::onDisable() {
    // The reset hangs on the kill callback, so it has to be registered before the kill below.
    if (startFromZero) {
        engine::Handle<engine::Object> target = &object();
        sq.onKill([target] {
            if (target) target->setLocalEulerAngles({0, 0, 0});
        });
    }
    sq.kill(false);
}

engine::TweenRef GUIRotateSeqenceAnimation::rotation(const GUIRotate& step) {
    engine::TweenRef t = engine::tweenLocalRotate(tweens(), object(), step.rotateValue,
                                                  step.duration, step.rotateMode);
    if (step.useEase)
        t.setEase(step.ease);
    else
        t.setEase(step.curve);
    return t;
}

void GUIRotateSeqenceAnimation::Play() {
    if (!self) self = &engine::RectTransform::of(object());
    sq = tweens().sequence();
    for (const GUIRotate& step : allSequence) sq.append(rotation(step));
    if (isLoop) {
        // The pause belongs to the looped part: steps of 1 s and 2 s with an interval of 0.5
        // repeat every 3.5 s.
        sq.appendInterval(interval);
        sq.setLoops(loops, engine::LoopType::Restart);
    }
    // With loops at -1 the sequence does not finish by itself, so the closing turn waits for an
    // end that does not come.
    if (finishToCompleteRotate) {
        engine::Handle<GUIRotateSeqenceAnimation> me = this;
        sq.onComplete([me] {
            if (me) me->rotation(me->completeSequence).setLink(me->object());
        });
    }
    sq.setLink(object());
}

void GUIRotateSeqenceAnimation::Stop(std::function<void()> action) {
    sq.onKill(std::move(action));
    sq.kill(true);
}
