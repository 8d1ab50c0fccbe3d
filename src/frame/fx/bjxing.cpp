/*
 * Runs one star as an endless routine: awake caches the rect and image, start launches drift, and
 * each pass draws a new speed and position and then starts tweens timed to that pass.
 */
#include "frame/fx/bjxing.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"

engine::Vec2 Bjxing::SpeedFloor(engine::Vec2 s) {
    // Zero counts as positive, so a drawn x of 0 becomes 2 while -1.5 becomes -2.
    if (std::abs(s.x) < 2) s.x = s.x < 0 ? -2.f : 2.f;
    if (std::abs(s.y) < 5) s.y = s.y < 0 ? -5.f : 5.f;
    return s;
}

void Bjxing::awake() {
    rt = &engine::RectTransform::of(object());
    if (!im) im = getComponent<engine::Image>();
}

void Bjxing::start() {
    startRoutine(drift());
}

engine::Routine Bjxing::drift() {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    for (;;) {
        engine::Random& random = world().random();
        const float x = random.range(-10.f, 10.f);
        const float y = random.range(-20.f, 20.f);
        speed = SpeedFloor({x, y});
        const float px = random.range(-380.f, 380.f);
        const float py = random.range(-600.f, 600.f);
        if (rt) rt->setAnchoredPosition({px, py});
        if (im) engine::tweenAlpha(tweens, *im, 1, kCycle / 2).setLoops(2, engine::LoopType::Yoyo);
        // The move is relative to the position just set: a speed of (2, -5) shifts the star by
        // (40, -100) over the 20 s.
        engine::tweenLocalMove(tweens, object(), {kCycle * speed.x, kCycle * speed.y, 0}, kCycle)
            .setRelative();
        engine::tweenScale(tweens, object(), 1.5f, kCycle / 2).setLoops(2, engine::LoopType::Yoyo);
        co_await engine::seconds(kCycle);
    }
}
