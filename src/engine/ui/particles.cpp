/*
 * Simulates short-lived sprites and draws each as a rotated quad. Each update passes the frame
 * time to simulate, which first ages and moves the live particles, then, while playing, runs down
 * the start delay and emits from bursts and the steady rate. New particles from either source, or
 * from direct emit calls, go through spawn, which enforces the cap. The state gates emission:
 * stopping lets live particles finish, while pausing freezes them too.
 */
#include "engine/ui/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

ParticleSystem::ParticleSystem() {
    setRaycastTarget(false);
}

std::shared_ptr<const Texture> ParticleSystem::texture() const {
    return sprite_ ? sprite_->texture : nullptr;
}

void ParticleSystem::onEnable() {
    if (!settings.playOnAwake) return;
    // play() only resumes a paused system and ignores a playing one, so the stop makes it start
    // from time zero with no old particles.
    stop(true);
    play();
}

void ParticleSystem::onDisable() {
    stop(true);
}

void ParticleSystem::play() {
    // Resuming keeps the clock, remaining delay, emission carry and burst position; only a start
    // from Stopped resets them.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    time_ = 0;
    delayLeft_ = settings.startDelay;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    state_ = State::Stopped;
    if (clearParticles) clear();
}

void ParticleSystem::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::clear() {
    particles_.clear();
    setVerticesDirty();
}

float ParticleSystem::pick(FloatRange r) {
    // An empty or reversed range gives min and draws no random number.
    if (r.max <= r.min) return r.min;
    return r.min + (r.max - r.min) * world().random().value01();
}

void ParticleSystem::spawn(Vec2 position, bool atPosition) {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Particle p;
    // Directions spread evenly about 90 degrees, straight up: an arc of 90 gives 45 to 135.
    float dirDeg = 90 + (world().random().value01() - 0.5f) * settings.shapeArc;
    Vec2 dir{std::cos(dirDeg * kDegToRad), std::sin(dirDeg * kDegToRad)};
    Vec2 start = position;
    // The square root spreads the starts evenly over the area instead of crowding the middle: a
    // draw of 0.25 lands at half the radius.
    if (!atPosition && settings.shapeRadius > 0)
        start = start + dir * (settings.shapeRadius * std::sqrt(world().random().value01()));
    p.position = start;
    p.velocity = dir * pick(settings.startSpeed);
    // Kept above zero because populateMesh divides age by lifetime.
    p.lifetime = std::max(0.001f, pick(settings.startLifetime));
    p.size = pick(settings.startSize);
    p.rotation = pick(settings.startRotation);
    p.rotationSpeed = pick(settings.rotationSpeed);
    p.color = lerp(settings.startColor, settings.startColorMax, world().random().value01());
    particles_.push_back(p);
    setVerticesDirty();
}

void ParticleSystem::emit(int count) {
    Vec2 origin{};
    if (settings.space == Space::World) origin = object().position().xy();
    for (int i = 0; i < count; ++i) spawn(origin, false);
}

void ParticleSystem::emitAt(Vec3 world, int count) {
    Vec2 at =
        settings.space == Space::World ? world.xy() : object().inverseTransformPoint(world).xy();
    for (int i = 0; i < count; ++i) spawn(at, true);
}

void ParticleSystem::update() {
    simulate(world().time().deltaTime);
}

void ParticleSystem::simulate(float dt) {
    // A stopped system still gets past here, so its remaining particles go on moving and dying.
    if (state_ == State::Paused || dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + settings.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
    }
    const std::size_t before = particles_.size();
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (before != particles_.size() || !particles_.empty()) setVerticesDirty();

    if (state_ != State::Playing) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Only the time left after the delay counts for emission: a delay of 0.1 and a step of
        // 0.25 leave 0.15.
        dt = -delayLeft_;
    }
    const float from = time_;
    time_ += dt;
    // nextBurst_ only moves forward within a cycle, so bursts need to be in ascending time order;
    // a late entry holds back those behind it.
    while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= time_) {
        if (settings.bursts[nextBurst_].time >= from || from == 0)
            emit(settings.bursts[nextBurst_].count);
        ++nextBurst_;
    }
    // The fraction carries over so that low rates still add up: at 10 per second, steps of 0.25
    // emit 2, then 3.
    emitCarry_ += settings.rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= float(n);
    emit(n);
    if (time_ >= settings.duration) {
        if (settings.looping) {
            // The overshoot is kept so cycles don't drift: with a duration of 5, a time of 5.2
            // becomes 0.2.
            time_ = std::fmod(time_, std::max(settings.duration, 0.001f));
            nextBurst_ = 0;
            // The next cycle has begun: its bursts up to the time it has reached go off now, as
            // the check against `from` above would take them for the last cycle's.
            while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= time_)
                emit(settings.bursts[nextBurst_++].count);
        } else {
            state_ = State::Stopped;
        }
    }
}

void ParticleSystem::populateMesh(Mesh& out) {
    // v grows downwards in the texture, so uv0, the quad's lower left, takes the larger v.
    Vec2 uv0{0, 1}, uv1{1, 0};
    if (sprite_) {
        uv0 = {sprite_->uvMin().x, sprite_->uvMax().y};
        uv1 = {sprite_->uvMax().x, sprite_->uvMin().y};
    }
    Affine toLocal;
    // World-space particles are brought back into the object's current local space, as the mesh is
    // drawn there.
    if (settings.space == Space::World) toLocal = object().worldToLocal();
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color c = p.color * lerp(Color::white(), settings.endColor, t) * color();
        float half = p.size * lerp(1.f, settings.endSize, t) / 2;
        Vec2 centre =
            settings.space == Space::World ? toLocal.apply(Vec3{p.position}).xy() : p.position;
        float r = p.rotation * kDegToRad;
        // Half-length axes of the rotated square; ay is ax turned a quarter turn anticlockwise.
        Vec2 ax{std::cos(r) * half, std::sin(r) * half}, ay{-ax.y, ax.x};
        out.addQuad({centre - ax - ay, uv0, c}, {centre - ax + ay, {uv0.x, uv1.y}, c},
                    {centre + ax + ay, uv1, c}, {centre + ax - ay, {uv1.x, uv0.y}, c});
    }
}

}  // namespace engine
