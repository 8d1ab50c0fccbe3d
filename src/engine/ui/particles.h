#pragma once
// A simple particle system drawn as sprites: emission over time and in bursts from a circle,
// random lifetime, speed, size, rotation and colour ranges, gravity, colour and size fading over
// a particle's life, a duration that loops or ends, and a particle cap. Particles live in the
// object's local space, or in world space so they stay behind when the emitter moves.

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

class ParticleSystem final : public Graphic {
    ENGINE_COMPONENT("ParticleSystem", "engine.ui.ParticleSystem")
public:
    enum class Space { Local, World };

    struct Settings {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;
        float startDelay = 0;
        FloatRange startLifetime{5, 5};
        FloatRange startSpeed{5, 5};     // local units per second
        FloatRange startSize{1, 1};      // local units
        FloatRange startRotation{0, 0};  // degrees
        FloatRange rotationSpeed{0, 0};  // degrees per second
        Color startColor = Color::white();
        Color startColorMax = Color::white();  // picked between startColor and this
        Vec2 gravity{};                        // local units per second squared
        float rateOverTime = 10;               // particles per second
        std::vector<ParticleBurst> bursts;
        int maxParticles = 1000;
        float shapeRadius = 0;            // particles start inside this circle
        float shapeArc = 360;             // degrees of directions, centred on +y
        Color endColor = Color::white();  // multiplier at the end of life, from white
        float endSize = 1;                // size multiplier at the end of life, from 1
        Space space = Space::Local;
    };

    ParticleSystem();
    Settings settings;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }
    std::shared_ptr<const Texture> texture() const override;

    void play();
    // Emission ends; live particles finish unless cleared too.
    void stop(bool clearParticles = false);
    void pause();
    void clear();
    // Emits at once from the shape.
    void emit(int count);
    // Emits at once at a world point.
    void emitAt(Vec3 world, int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing, or particles still alive.
    bool isAlive() const { return state_ == State::Playing || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Steps the simulation; update() calls it with the frame time.
    void simulate(float dt);

protected:
    // Playing on awake means playing whenever the object becomes active; deactivating clears.
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void populateMesh(Mesh& out) override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vec2 position, velocity;  // in the system's space
        float age = 0, lifetime = 1, size = 1, rotation = 0, rotationSpeed = 0;
        Color color;
    };
    void spawn(Vec2 position, bool atPosition);
    float pick(FloatRange r);

    SpritePtr sprite_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
