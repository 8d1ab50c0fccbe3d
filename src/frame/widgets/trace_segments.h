#pragma once
// The fixed segments of a letter wheel's drawn trace, the same in both wheel games: one segment
// between every two traced keys, kept in step as the trace gains a key or loses its last. A
// segment taken off waits in the idle list and is used again before a new one is made. What a
// segment looks like, and the live segment to the finger, stay with the game.

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "frame/util/idle_list.h"

namespace frame {

// The angle of a segment from `from` to `to`, in degrees.
inline float segmentDegrees(engine::Vec2 from, engine::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

// The trace now holds `count` keys (at least one), the last at `to`. One key fewer than before
// takes the last segment off; one more adds a segment from `from()` (where the key before the
// last stands, or nothing when it has gone) to `to`: the first idle one, else one `make()` builds.
template <class Segment, class From, class Make>
void followTrace(std::vector<engine::Handle<Segment>>& shown,
                 std::vector<engine::Handle<Segment>>& idle, std::size_t count, engine::Vec2 to,
                 From&& from, Make&& make) {
    if (shown.size() >= count) {
        if (Segment* dropped = shown.back().get()) {
            dropped->object().setActive(false);
            idle.push_back(shown.back());
        }
        shown.pop_back();
        return;
    }
    if (count < 2) return;
    const std::optional<engine::Vec2> start = from();
    if (!start) return;
    Segment* segment = takeIdle(idle);
    if (!segment) segment = make();
    if (!segment) return;
    segment->setPosition(*start, to);
    shown.emplace_back(segment);
}

// Every shown segment hidden and idle.
template <class Segment>
void idleTrace(std::vector<engine::Handle<Segment>>& shown,
               std::vector<engine::Handle<Segment>>& idle) {
    for (const engine::Handle<Segment>& handle : shown)
        if (Segment* segment = handle.get()) {
            segment->object().setActive(false);
            idle.push_back(handle);
        }
    shown.clear();
}

}  // namespace frame
