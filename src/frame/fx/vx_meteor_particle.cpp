/*
 * Finds the child once in awake; start then launches an endless routine that alternates a random
 * wait with a short showing.
 */
#include "frame/fx/vx_meteor_particle.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace quillMoor::UI::addtiveParticle {

void vx_MeteorParticle::awake() {
    meteor_ = object().find(kChildName);
    if (!meteor_)
        engine::log::warning("vx_MeteorParticle: no child '" + std::string(kChildName) +
                             "' under " + object().path());
}

void vx_MeteorParticle::start() {
    if (meteor_) startRoutine(meteors());
}

engine::Routine vx_MeteorParticle::meteors() {
    for (;;) {
        // The wait counts from the last hide, so showings begin 23 to 92 seconds apart.
        float wait = static_cast<float>(world().random().range(20, 90));
        co_await engine::seconds(wait);
        // The child may be gone after either wait, hence a test after each.
        if (!meteor_) co_return;
        meteor_->setActive(true);
        co_await engine::seconds(3.f);
        if (!meteor_) co_return;
        meteor_->setActive(false);
    }
}

}  // namespace quillMoor::UI::addtiveParticle
