/*
 * Adds a particle system to a small UI object, sets only what the bursts have in common, and
 * returns it unplayed for the caller to finish.
 */
#include "frame/scenes/burst_particles.h"

#include "frame/scenes/startup_art.h"

namespace frame::scenes {

engine::ParticleSystem* burstParticles(engine::World& world, const std::string& name,
                                       engine::Object* parent, engine::SpritePtr sprite,
                                       engine::Color colour) {
    engine::Object* o = uiObject(world, name, parent, {0, 0}, {10, 10});
    auto* particles = o->addComponent<engine::ParticleSystem>();
    particles->setSprite(std::move(sprite));
    // Sparkles drawn over a button must not take its taps.
    particles->setRaycastTarget(false);
    auto& s = particles->settings;
    s.playOnAwake = false;
    s.looping = false;
    s.rateOverTime = 0;
    s.startColor = colour;
    s.startColorMax = engine::Color::white();
    s.endSize = 0.2f;
    s.endColor = engine::Color::white().withAlpha(0);
    return particles;
}

}  // namespace frame::scenes
