#pragma once
// Routines: C++20 coroutines owned by a component that wait across frames.
//
//   Routine Blink(Handle<Object> o) {
//       co_await seconds(0.5f);      // game time
//       co_await nextFrame();
//       co_await endOfFrame();
//       co_await until([&] { return done; });
//       co_await Fade(o);             // runs a nested routine to its end
//   }
//   RoutineHandle h = startRoutine(Blink(object()));
//
// A Routine does nothing until started; its first step then runs at once. Parameters are taken by
// value: references into the caller's frame dangle once the caller returns (and g++ 12 mishandles
// temporaries inside co_await expressions, so keep awaited expressions plain). For the same
// reason a routine is never a capturing lambda called in place: `startRoutine([this]() ->
// Routine {...}())` keeps a pointer to a closure that dies at the end of the statement; write a
// function (or a member function) that takes what it needs as parameters.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Scheduler;
struct RoutineState;

struct WaitNextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

inline WaitNextFrame nextFrame() {
    return {};
}
inline WaitSeconds seconds(float s) {
    return {s};
}
inline WaitEndOfFrame endOfFrame() {
    return {};
}
// g++ 12 destroys a callable made inside a co_await expression twice when it owns anything (a
// captured string, Handle or shared_ptr), so such a predicate is named first:
//   auto gone = [h] { return !h; };
//   co_await until(gone);
template <typename F>
WaitUntil until(F&& predicate) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "name a predicate that captures owning values before co_await until(...)");
    return {std::function<bool()>(std::forward<F>(predicate))};
}

// A weak reference to a started routine; stopping through a stale handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}
    bool running() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return running(); }

private:
    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Coro = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for.
    struct Awaiter {
        RoutineState* self = nullptr;
        int kind = 0;  // RoutineState::WaitKind
        double value = 0;
        std::function<bool()> predicate;
        std::uint64_t routine = 0;
        Coro child{};

        bool await_ready();
        bool await_suspend(Coro) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coro::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        Awaiter await_transform(WaitNextFrame);
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(const RoutineHandle& running);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : coro_(std::exchange(o.coro_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return bool(coro_); }
    // Hands the coroutine frame over to the scheduler.
    Coro release() { return std::exchange(coro_, {}); }

private:
    explicit Routine(Coro c) : coro_(c) {}
    Coro coro_;
};

}  // namespace engine
