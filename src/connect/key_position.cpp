/*
 * Keeps one set of slots, replaced when the key count changes, and both methods finish with the
 * same in-place shuffle.
 */
#include "connect/key_position.h"

#include "frame/widgets/wheel_slots.h"

void keyPosition::InitPosition(int num, float radius, engine::Random& random) {
    if (num != vnum) {
        vnum = num;
        position = frame::wheelSlots(num, radius);
    }
    suiji(random);
}

void keyPosition::suiji(engine::Random& random) {
    frame::shuffleSlots(position, random);
}
