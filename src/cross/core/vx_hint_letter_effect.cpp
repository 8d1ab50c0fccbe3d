/*
 * Scales both burst parts in x and z to the letter size: 166 gives lizi1 a scale of 2.
 */
#include "cross/core/vx_hint_letter_effect.h"

#include "engine/core/world.h"

void vx_HintLetterEffect::start() {
    if (engine::Object* a = lizi1.get()) a->setLocalScale({size / 83, 1, size / 83});
    if (engine::Object* b = lizi2.get()) b->setLocalScale({size / 66, 1, size / 66});
    world().destroy(&object(), 0.6f);
}
