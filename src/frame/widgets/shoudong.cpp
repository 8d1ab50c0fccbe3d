/*
 * Loops a shrink to 0.95 and a growth to 1.05; starting at 1.05 makes every restart continue from
 * where the last round ended, without a jump.
 */
#include "frame/widgets/shoudong.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

void shoudong::start() {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    shou = &object();
    object().setLocalScale({1.05f, 1.05f, 1.05f});
    Saction = tweens.sequence();
    Saction.append(engine::tweenScale(tweens, object(), 0.95f, 0.5f))
        .append(engine::tweenScale(tweens, object(), 1.05f, 0.5f))
        .setLoops(-1, engine::LoopType::Restart)
        .setLink(object());
}

void shoudong::onDestroy() {
    Saction.kill();
}
