/*
 * Turns each co_await in a routine into a wait condition on its RoutineState. An await_transform
 * overload packs the awaited thing into an Awaiter, await_ready skips waits that are already over,
 * and await_suspend records in the state what must happen before resuming. A nested routine is
 * started from inside await_suspend, so it can finish, or stop its parent, before the parent has
 * suspended for good.
 */
#include "engine/core/routine.h"

#include "engine/core/scheduler.h"

namespace engine {

bool RoutineHandle::running() const {
    return scheduler_ && scheduler_->isRunning(id_);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Frees the frame already held before taking over the other's; the exchange leaves the
        // source empty, so a frame is destroyed once.
        if (coro_) coro_.destroy();
        coro_ = std::exchange(o.coro_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (coro_) coro_.destroy();
}

using Awaiter = Routine::Awaiter;

namespace {
Awaiter makeAwaiter(RoutineState* state, RoutineState::WaitKind kind) {
    Awaiter a;
    a.self = state;
    a.kind = kind;
    return a;
}
}  // namespace

Awaiter Routine::promise_type::await_transform(WaitNextFrame) {
    return makeAwaiter(state, RoutineState::Frame);
}
Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    Awaiter a = makeAwaiter(state, RoutineState::Seconds);
    a.value = w.seconds;
    return a;
}
Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    return makeAwaiter(state, RoutineState::EndOfFrame);
}
Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Awaiter a = makeAwaiter(state, RoutineState::Until);
    a.predicate = std::move(w.predicate);
    return a;
}
Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    Awaiter a = makeAwaiter(state, RoutineState::OtherRoutine);
    // The awaiter takes the bare coroutine handle, and await_suspend later wraps it in a Routine
    // again to pass ownership on.
    a.child = nested.release();
    return a;
}
Awaiter Routine::promise_type::await_transform(const RoutineHandle& running) {
    Awaiter a = makeAwaiter(state, RoutineState::OtherRoutine);
    a.routine = running.id();
    return a;
}

// A predicate that already holds, or a routine that has already ended, costs no frame. A nested
// routine reports not ready, because it is await_suspend that starts it.
bool Awaiter::await_ready() {
    switch (kind) {
        case RoutineState::Until: return predicate();
        case RoutineState::OtherRoutine: return !child && !self->scheduler->isRunning(routine);
        default: return false;
    }
}

// Returning true leaves the routine suspended; false resumes it at once.
bool Awaiter::await_suspend(Coro) noexcept {
    RoutineState& s = *self;
    Scheduler& sched = *s.scheduler;
    const FrameTime& t = sched.time();
    s.wait = static_cast<RoutineState::WaitKind>(kind);
    switch (kind) {
        case RoutineState::Frame: s.waitFrame = t.frameCount + 1; break;
        case RoutineState::Seconds:
            // A wait of 0 seconds in frame 10 still records frame 11, along with the current time.
            s.waitFrame = t.frameCount + 1;
            s.waitUntil = t.time + value;
            break;
        case RoutineState::EndOfFrame:
            // Awaited during the end-of-frame pass of frame 10, this targets frame 11; awaited
            // earlier in that frame, it targets frame 10's own pass.
            s.waitFrame = sched.inEndOfFramePass() ? t.frameCount + 1 : t.frameCount;
            break;
        case RoutineState::Until:
            s.waitFrame = t.frameCount + 1;
            s.predicate = std::move(predicate);
            break;
        case RoutineState::OtherRoutine:
            if (child) {
                Component* owner = s.owner.get();
                if (!owner || s.stopped) {
                    Routine dropped(child);  // owner gone: free the nested frame
                    return true;
                }
                // No wait is recorded while the nested routine takes its first step, as its id is
                // known only once start returns.
                s.wait = RoutineState::None;
                RoutineHandle h = sched.start(*owner, Routine(child), {}, s.id);
                child = {};
                // The nested routine may have stopped us while it ran its first step.
                if (s.stopped) return true;
                // It finished within that first step, so the parent carries on without losing a
                // frame.
                if (!h.running()) return false;
                s.wait = RoutineState::OtherRoutine;
                s.waitingOn = h.id();
            } else {
                s.waitingOn = routine;
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace engine
