/*
 * Steps coroutine routines and timed callbacks for the components that own them. A routine enters
 * through start, which runs its first step at once; from then on the passes resume it when the
 * wait recorded in its RoutineState is over. Stopping and finishing only flag an entry, and
 * compact removes it once no pass is on the stack, so references and indexes hold while user code
 * runs. The per-owner counts must match the entries in routines_ and calls_, because the stop and
 * cancel methods return early on a missing count.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {
// Summed frame times drift; a wait that lands on a frame boundary must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

std::string describe(const Component* owner, const std::string& name) {
    std::string s = "routine";
    if (!name.empty()) s += " '" + name + "'";
    if (owner) {
        s += " of " + std::string(owner->typeName()) + " on '" + owner->object().name() + "'";
    }
    return s;
}
}  // namespace

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    for (auto& r : routines_) {
        if (r->coro) r->coro.destroy();
        r->coro = {};
    }
    // nextId_ is left alone, so a handle from before the clear can't match a routine started after
    // it.
    routines_.clear();
    calls_.clear();
    routinesOf_.clear();
    callsOf_.clear();
}

RoutineState* Scheduler::find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& r : routines_)
        if (r->id == id) return r.get();
    return nullptr;
}

bool Scheduler::isRunning(std::uint64_t id) const {
    const RoutineState* r = find(id);
    return r && !r->done && !r->stopped;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& r) { return !r->done && !r->stopped; }));
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string name,
                               std::uint64_t parent) {
    Routine::Coro coro = routine.release();
    if (!coro) return {};
    if (!owner.isActiveAndEnabled()) {
        log::error("Coroutine couldn't be started because the game object '" +
                   owner.object().name() + "' is inactive!");
        coro.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->name = std::move(name);
    state->owner = Handle<Component>(&owner);
    state->ownerKey = &owner;
    state->coro = coro;
    state->scheduler = this;
    state->parent = parent;
    // The state lives on the heap, so this back pointer holds when routines_ grows. The entry is
    // listed before the first step, so that step can already be stopped by id or be found as a
    // parent.
    coro.promise().state = state.get();
    RoutineState& r = *state;
    routines_.push_back(std::move(state));
    ++routinesOf_[&owner];
    resume(r);
    return {this, r.id};
}

void Scheduler::resume(RoutineState& r) {
    r.wait = RoutineState::None;
    // While running is set, stopState leaves the frame alone: destroying a coroutine from inside
    // its own step is undefined. Such a stop is carried out below, after the step returns.
    r.running = true;
    r.coro.resume();
    r.running = false;
    if (auto error = r.coro.promise().error) {
        r.coro.promise().error = nullptr;
        // Rethrown inside guarded so that the error is handled under the routine's name. The
        // routine then finishes as usual, so a parent awaiting it goes on and doesn't see the
        // exception.
        guarded([&] { return describe(r.owner.get(), r.name); },
                [&] { std::rethrow_exception(error); });
        finish(r);
        return;
    }
    if (r.stopped) {
        r.coro.destroy();
        r.coro = {};
        return;
    }
    if (r.coro.done()) finish(r);
}

void Scheduler::finish(RoutineState& r) {
    r.done = true;
    if (r.coro) r.coro.destroy();
    r.coro = {};
    // A nested routine hands control straight back to the routine that awaited it, in the same
    // frame.
    RoutineState* parent = find(r.parent);
    // Only a parent still waiting on this very routine is resumed. One that is mid-step, as when
    // the child ends within its own first step, must not be re-entered.
    if (parent && !parent->done && !parent->stopped && !parent->running &&
        parent->wait == RoutineState::OtherRoutine && parent->waitingOn == r.id) {
        resume(*parent);
    }
}

void Scheduler::stopState(RoutineState& r) {
    if (r.done || r.stopped) return;
    // Flagged before the walk, so a routine reached again returns at once.
    r.stopped = true;
    // Nested routines end with the routine that runs them.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& child = *routines_[i];
        if (child.parent == r.id) stopState(child);
    }
    if (!r.running && r.coro) {
        r.coro.destroy();
        r.coro = {};
    }
}

void Scheduler::stop(std::uint64_t id) {
    if (RoutineState* r = find(id)) stopState(*r);
}

void Scheduler::stopNamed(const Component& owner, std::string_view name) {
    if (!routinesOf_.contains(&owner)) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& r = *routines_[i];
        if (r.ownerKey == &owner && r.name == name) stopState(r);
    }
}

void Scheduler::stopAll(const Component& owner) {
    if (!routinesOf_.contains(&owner)) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& r = *routines_[i];
        if (r.ownerKey == &owner) stopState(r);
    }
}

bool Scheduler::due(const RoutineState& r) const {
    switch (r.wait) {
        case RoutineState::None: return false;
        case RoutineState::Frame: return time_.frameCount >= r.waitFrame;
        case RoutineState::Seconds:
            // With waitUntil 0.5 and frame times that sum to 0.4999999, the epsilon ends the wait
            // in this frame rather than the next.
            return time_.frameCount >= r.waitFrame && time_.time + kTimeEpsilon >= r.waitUntil;
        case RoutineState::EndOfFrame: return false;
        case RoutineState::Until: return time_.frameCount >= r.waitFrame && r.predicate();
        // Also true for an id already compacted away. This is how a parent gets going again after
        // its nested routine was stopped rather than finished.
        case RoutineState::OtherRoutine: return !isRunning(r.waitingOn);
    }
    return false;
}

void Scheduler::runRoutines() {
    ++passDepth_;
    // Routines started during the pass have had their first step and wait for the next pass. The
    // vector may grow meanwhile, hence the index.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& r = *routines_[i];
        if (r.done || r.stopped || r.running) continue;
        if (!r.owner) {
            stopState(r);
            continue;
        }
        bool isDue = false;
        if (!guarded([&] { return describe(r.owner.get(), r.name) + " wait condition"; },
                     [&] { isDue = due(r); })) {
            stopState(r);
            continue;
        }
        if (isDue) resume(r);
    }
    --passDepth_;
    compact();
}

void Scheduler::runEndOfFrame() {
    ++passDepth_;
    inEndOfFrame_ = true;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& r = *routines_[i];
        if (r.done || r.stopped || r.running || r.wait != RoutineState::EndOfFrame) continue;
        if (!r.owner) {
            stopState(r);
            continue;
        }
        if (time_.frameCount >= r.waitFrame) resume(r);
    }
    inEndOfFrame_ = false;
    --passDepth_;
    compact();
}

void Scheduler::compact() {
    if (passDepth_ > 0) return;
    // Each start and invoke added one to its owner's count, so the key is found here; the last
    // entry takes the key with it.
    auto release = [](auto& counts, const Component* owner) {
        auto it = counts.find(owner);
        if (--it->second == 0) counts.erase(it);
    };
    std::erase_if(routines_, [&](const auto& r) {
        // A stopped routine still on the stack is kept, as resume has yet to destroy its frame.
        if (!(r->done || r->stopped) || r->running) return false;
        release(routinesOf_, r->ownerKey);
        return true;
    });
    std::erase_if(calls_, [&](const DelayedCall& c) {
        if (!c.cancelled) return false;
        release(callsOf_, c.ownerKey);
        return true;
    });
}

void Scheduler::invoke(Component& owner, std::string key, float delay, float interval,
                       std::function<void()> fn) {
    // A negative delay counts as zero. At time 10 a delay of 0.5 is due at 10.5.
    calls_.push_back({Handle<Component>(&owner), &owner, std::move(key),
                      time_.time + std::max(0.f, delay), interval, std::move(fn)});
    ++callsOf_[&owner];
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view key) {
    if (!callsOf_.contains(&owner)) return;
    for (auto& c : calls_)
        if (c.ownerKey == &owner && c.key == key) c.cancelled = true;
}

void Scheduler::cancelInvokes(const Component& owner) {
    if (!callsOf_.contains(&owner)) return;
    for (auto& c : calls_)
        if (c.ownerKey == &owner) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view key) const {
    if (!callsOf_.contains(&owner)) return false;
    for (const auto& c : calls_)
        if (!c.cancelled && c.ownerKey == &owner && c.key == key && c.owner) return true;
    return false;
}

void Scheduler::runDelayedCalls() {
    ++passDepth_;
    // calls_ is a deque: calls added by a callback don't move the one running.
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        DelayedCall& c = calls_[i];
        if (c.cancelled) continue;
        if (!c.owner) {
            c.cancelled = true;
            continue;
        }
        if (time_.time + kTimeEpsilon < c.due) continue;
        // Settled before fn runs, so isInvoking doesn't report a one-shot from inside its own
        // callback, and a callback may cancel its own repeats. The next time builds on the due
        // time, not the current one: due 1.0 with interval 0.5, run at 2.2, becomes 1.5 and runs
        // again in the next pass.
        if (c.interval < 0) {
            c.cancelled = true;
        } else {
            // A zero interval means once per frame: each call is visited once per pass.
            c.due = c.interval > 0 ? c.due + c.interval : time_.time;
        }
        guarded(
            [&] {
                const Component* o = c.owner.get();
                return "delayed call '" + c.key + "'" +
                       (o ? " of " + std::string(o->typeName()) : std::string());
            },
            c.fn);
    }
    --passDepth_;
    compact();
}

}  // namespace engine
