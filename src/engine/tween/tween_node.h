#pragma once
// The record behind one tween or sequence, kept in the pool of its Tweens. Internal: game code
// holds TweenRef and SequenceRef, never a node.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_ref.h"

namespace engine {

namespace detail {

inline constexpr std::uint32_t kNoOwner = 0xFFFFFFFFu;

enum class TweenState : std::uint8_t { Free, Alive, Dying };

template <typename T>
struct Accessors {
    std::function<T()> get;
    std::function<void(T)> set;
};

// One place on a sequence's timeline: a tween (or nested sequence) or a callback.
struct SequenceEntry {
    double at = 0;
    double length = 0;  // the tween's delay plus all its loops
    std::uint32_t index = 0, gen = 0;
    std::function<void()> callback;
    bool isCallback = false;
    bool passed = false;  // callbacks: already run on this pass
};

// Fields the frame pass reads come first, so a running tween touches as few cache lines as it can.
struct TweenNode {
    std::uint32_t gen = 1;  // bumped on death, so every handle to the old tween reads dead
    TweenState state = TweenState::Free;
    bool isSequence = false;
    bool paused = false;
    bool started = false;        // its delay has passed once (start values read, onStart run)
    bool completedOnce = false;  // stands at its end (a sequence may rewind it)
    bool valuesReady = false;
    bool relative = false;
    bool snapping = false;
    bool shortestAngle = false;  // a rotation that turns the short way round
    bool useCurve = false;
    bool isPath = false;  // shake and punch: offsets from the start along waypoints
    bool linked = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    std::uint32_t owner = kNoOwner;  // the sequence holding it
    int loops = 1;                   // -1 endless
    int loopsDone = 0;
    double delay = 0;
    double cycle = 0;  // one loop: the duration, or a sequence's timeline length
    double pos = 0;    // on its own timeline, delay included
    Vec3 start{}, end{}, change{};
    std::shared_ptr<Liveness> life;

    // Tweeners
    std::variant<std::monostate, Accessors<float>, Accessors<Vec2>, Accessors<Vec3>> access;

    std::array<std::function<void()>, static_cast<std::size_t>(Callback::Count)> callbacks;
    // Counts replacements of each slot, so a callback that replaces itself while running keeps
    // the replacement.
    std::array<std::uint16_t, static_cast<std::size_t>(Callback::Count)> versions{};
    const void* target = nullptr;
    std::function<bool()> aliveCheck;

    AnimationCurve curve;
    std::vector<Vec3> path;        // waypoint offsets; the last is zero
    std::vector<float> pathTimes;  // end of each waypoint's segment, as a fraction of a loop

    // Sequences
    std::vector<SequenceEntry> entries;  // sorted by `at`, insertion order among equals
    double seqTime = 0;                  // where the children stand, within one loop
    double lastInsert = 0;               // where join() puts the next tween
};

}  // namespace detail
}  // namespace engine
