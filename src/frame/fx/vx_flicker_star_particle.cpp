/*
 * Keeps one endless routine per particle slot, each emitting a single particle at its slot's
 * position. StartFlikerStarAnimtion draws the positions and launches the routines, while Restart
 * only schedules that call. The routines index positions_ by slot, so the old ones are stopped
 * before the list is resized.
 */
#include "frame/fx/vx_flicker_star_particle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace quillMoor::UI::addtiveParticle {

void vx_FlickerStarParticle::awake() {
    particle_ = getComponent<engine::ParticleSystem>();
    if (particle_)
        positions_.resize(static_cast<std::size_t>(std::max(0, particle_->settings.maxParticles)));
}

void vx_FlickerStarParticle::Restart() {
    // Each call runs its own start; the later one stops what the earlier one started.
    invoke("StartFlikerStarAnimtion", 0.5f, [this] { StartFlikerStarAnimtion(); });
}

void vx_FlickerStarParticle::StartFlikerStarAnimtion() {
    stopAllRoutines();
    if (!particle_) return;
    positions_.resize(static_cast<std::size_t>(std::max(0, particle_->settings.maxParticles)));
    engine::Random& random = world().random();
    for (engine::Vec3& p : positions_)
        p = {random.range(kMinX, kMaxX), random.range(kMinY, kMaxY), 0};
    // The first waits are whole seconds drawn per slot, which keeps the stars from flickering in
    // step.
    for (std::size_t slot = 0; slot < positions_.size(); ++slot)
        startRoutine(star(slot, random.range(0, 5)));
}

engine::Routine vx_FlickerStarParticle::star(std::size_t slot, int firstWait) {
    co_await engine::seconds(static_cast<float>(firstWait));
    float pause = particle_ ? particle_->settings.duration + 0.2f : 0.2f;
    co_await engine::seconds(pause);
    for (;;) {
        // The system may be destroyed while the routine sleeps, so the handle is resolved again
        // after each wait.
        engine::ParticleSystem* system = particle_.get();
        if (!system) co_return;
        system->emitAt(object().transformPoint(positions_[slot]), 1);
        // Reading the duration each time picks up changed settings; a duration of 1 s gives an
        // emission every 1.2 s.
        pause = system->settings.duration + 0.2f;
        co_await engine::seconds(pause);
    }
}

}  // namespace quillMoor::UI::addtiveParticle
