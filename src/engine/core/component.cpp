/*
 * Switches a component on and off, and forwards its routines and delayed calls to the world's
 * scheduler. Requests name this component as the owner, except stopping by handle, which needs
 * only the id. The world is reached through object_, so these calls need a component already
 * attached to an object.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive object only the flag changes, and no hook runs.
    if (destroying_ || !object_->activeInHierarchy()) return;
    World& w = world();
    if (enabled) {
        w.enableComponent(this);
    } else if (live_) {
        // Cleared before the hook, so onDisable already finds the component not live and its
        // routines stopped.
        live_ = false;
        w.scheduler().stopAll(*this);
        guarded([&] { return std::string(typeName()) + ".onDisable"; }, [&] { onDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
    return world().scheduler().start(*this, std::move(routine), std::move(name));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    world().scheduler().stop(handle.id());
}

void Component::stopRoutine(std::string_view name) {
    world().scheduler().stopNamed(*this, name);
}

void Component::stopAllRoutines() {
    world().scheduler().stopAll(*this);
}

void Component::invoke(std::string key, float delay, std::function<void()> fn) {
    world().scheduler().invoke(*this, std::move(key), delay, -1, std::move(fn));
}

void Component::invokeRepeating(std::string key, float delay, float interval,
                                std::function<void()> fn) {
    // A negative interval is raised to 0, which keeps it distinct from the -1 that invoke passes.
    world().scheduler().invoke(*this, std::move(key), delay, std::max(0.f, interval),
                               std::move(fn));
}

void Component::cancelInvoke(std::string_view key) {
    world().scheduler().cancelInvoke(*this, key);
}

void Component::cancelInvoke() {
    world().scheduler().cancelInvokes(*this);
}

bool Component::isInvoking(std::string_view key) const {
    return world().scheduler().isInvoking(*this, key);
}

}  // namespace engine
