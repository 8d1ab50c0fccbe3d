#pragma once
// The places of a Connect wheel's keys around its centre, computed once per key count and
// shuffled for every level and every press of the shuffle button.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

class keyPosition {
public:
    std::vector<engine::Vec2> position;
    int vnum = 0;

    // Positions for `num` keys on a circle of `radius` (an odd count puts key 0 at the top, an
    // even one at the left) when the count changed, then a shuffle. The radius is not cached:
    // the positions of a count stay in use for that count.
    void InitPosition(int num, float radius, engine::Random& random);
    // Every position moves to the end in random order.
    void suiji(engine::Random& random);
};
