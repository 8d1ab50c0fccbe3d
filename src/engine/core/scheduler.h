#pragma once
// Runs routines and delayed calls for one World. The frame loop calls runRoutines and
// runDelayedCalls once per frame after the updates, and runEndOfFrame after the tweens.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

struct RoutineState {
    enum WaitKind { None, Frame, Seconds, EndOfFrame, Until, OtherRoutine };

    std::uint64_t id = 0;
    std::string name;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;  // identity for stop-all, valid only while owner lives
    Routine::Coro coro;
    Scheduler* scheduler = nullptr;

    WaitKind wait = None;
    std::int64_t waitFrame = 0;  // Frame / EndOfFrame: the frame it may resume in
    double waitUntil = 0;        // Seconds: game time to reach
    std::function<bool()> predicate;
    std::uint64_t waitingOn = 0;  // OtherRoutine
    std::uint64_t parent = 0;     // set for a nested routine whose end resumes the parent

    bool running = false;
    bool stopped = false;
    bool done = false;
};

class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Routines
    RoutineHandle start(Component& owner, Routine routine, std::string name = {},
                        std::uint64_t parent = 0);
    void stop(std::uint64_t id);
    void stopNamed(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool isRunning(std::uint64_t id) const;
    std::size_t routineCount() const;

    void runRoutines();
    void runEndOfFrame();

    // Delayed calls. interval < 0 means once.
    void invoke(Component& owner, std::string key, float delay, float interval,
                std::function<void()> fn);
    void cancelInvoke(const Component& owner, std::string_view key);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view key) const;
    void runDelayedCalls();

    // Destroys every routine frame and drops every call (engine shutdown).
    void clear();

    const FrameTime& time() const { return time_; }
    bool inEndOfFramePass() const { return inEndOfFrame_; }

private:
    struct DelayedCall {
        Handle<Component> owner;
        const Component* ownerKey;
        std::string key;
        double due;
        float interval;
        std::function<void()> fn;
        bool cancelled = false;
    };

    RoutineState* find(std::uint64_t id) const;
    void resume(RoutineState& r);
    void finish(RoutineState& r);
    bool due(const RoutineState& r) const;
    void stopState(RoutineState& r);
    void compact();

    const FrameTime& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::deque<DelayedCall> calls_;
    // Entries per owner until compacted, so that disabling or destroying a component with none
    // (nearly all of them) costs a lookup instead of a walk over every routine and call.
    std::unordered_map<const Component*, std::uint32_t> routinesOf_, callsOf_;
    std::uint64_t nextId_ = 1;
    bool inEndOfFrame_ = false;
    int passDepth_ = 0;
};

}  // namespace engine
