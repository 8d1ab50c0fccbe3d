/*
 * Starts a coroutine that waits and then runs an action; the ancestors' active state is checked
 * here only at the call.
 */
#include "frame/util/vx_easy_crestlet.h"

#include "engine/core/object.h"

namespace {

// Both parameters are taken by value, so the coroutine itself keeps the action across the wait.
engine::Routine delayed(float delay, std::function<void()> action) {
    co_await engine::seconds(delay);
    if (action) action();
}

}  // namespace

engine::RoutineHandle vx_EasyCrestlet::DelayInvoke(float delay, std::function<void()> action) {
    // The object itself is not asked: its parents decide.
    const engine::Object* parent = object().parent();
    if (parent && !parent->activeInHierarchy()) return {};
    return startRoutine(delayed(delay, std::move(action)));
}
