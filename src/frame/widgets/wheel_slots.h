#pragma once
// The places of a letter wheel's keys, the same in both wheel games: laid out once per key count
// on a circle round the wheel's centre, and shuffled for every level and every press of the
// shuffle button.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace frame {

// `count` places on a circle of `radius`, clockwise, the first at the top for an odd count and at
// the left for an even one.
std::vector<engine::Vec2> wheelSlots(int count, float radius);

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
