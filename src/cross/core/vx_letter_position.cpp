/*
 * Keeps the slot places for the current letter count and shuffles them in place, so a repeated
 * count starts from the last order.
 */
#include "cross/core/vx_letter_position.h"

#include "frame/widgets/wheel_slots.h"

void vx_LetterPosition::InitPosition(int count, float radius, engine::Random& random) {
    if (count != vnum) {
        vnum = count;
        position.clear();
        for (const engine::Vec2 slot : frame::wheelSlots(count, radius))
            position.push_back({slot.x, slot.y, 0});
    }
    suiji(random);
}

void vx_LetterPosition::suiji(engine::Random& random) {
    frame::shuffleSlots(position, random);
}
