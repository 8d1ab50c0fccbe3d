#pragma once
// The slots of the Cross wheel's letter circle and their shuffle. The controller gives slot i to
// letter i, so a shuffle is a new random order of the same places.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

class vx_LetterPosition {
public:
    std::vector<engine::Vec3> position;
    int vnum = 0;

    // Lays out `count` slots on a circle (slot 0 at the top for an odd count, at the left for an
    // even one, clockwise), recomputed only when the count changes, then shuffles.
    void InitPosition(int count, float radius, engine::Random& random);
    void suiji(engine::Random& random);
};
