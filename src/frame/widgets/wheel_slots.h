#pragma once
// The places of a letter wheel's keys, the same in both wheel games: laid out once per key count
// on a circle round the wheel's centre, and shuffled for every level and every press of the
// shuffle button, the keys flying to their new places.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace frame {

// `count` places on a circle of `radius`, clockwise, the first at the top for an odd count and at
// the left for an even one.
std::vector<engine::Vec2> wheelSlots(int count, float radius);

// A key moving to its new place flies in two halves through the wheel's centre, each on a
// quadratic curve whose control point is turned off the half's outer place.
engine::Vec2 flightControl(engine::Vec2 outer);
engine::Vec2 flightPoint(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float u);

// Every place moves to the end in random order: each step draws one of the places not yet moved.
template <class Place>
void shuffleSlots(std::vector<Place>& places, engine::Random& random) {
    for (int left = static_cast<int>(places.size()); left >= 1; --left) {
        const auto k = static_cast<std::ptrdiff_t>(random.range(0, left));
        const Place taken = places[static_cast<std::size_t>(k)];
        places.erase(places.begin() + k);
        places.push_back(taken);
    }
}

}  // namespace frame
