/*
 * Hides the listed objects by zeroing their scale, then grows them back in list order with a
 * slight overshoot.
 */
#include "frame/widgets/scale_transfer_helper.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

void ScaleTransferHelper::start() {
    // Same length as the list, so an index fits both even past empty entries.
    std::vector<engine::Vec3> scales(objectToScale.size());
    for (std::size_t i = 0; i < objectToScale.size(); ++i) {
        if (!objectToScale[i]) continue;
        scales[i] = objectToScale[i]->localScale();
        objectToScale[i]->setLocalScale({0, 0, 0});
    }
    startRoutine(grow(std::move(scales)));
}

engine::Routine ScaleTransferHelper::grow(std::vector<engine::Vec3> scales) {
    for (std::size_t i = 0; i < objectToScale.size(); ++i) {
        engine::Object* target = objectToScale[i].get();
        if (!target) continue;
        engine::tweenScale(engine::Engine::current()->tweens(), *target, scales[i], duration)
            .setDelay(startDelay)
            .setEase(engine::Ease::OutBack);
        // With the defaults the third object starts growing at 0.65 s: two intervals plus the
        // delay.
        co_await engine::seconds(interval);
    }
}
