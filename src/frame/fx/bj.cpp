/*
 * Adds kStars copies of the star template under its own object, one second apart; without the
 * template it logs an error and adds none.
 */
#include "frame/fx/bj.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

void bj::start() {
    if (!world().hasTemplate(bjxing)) {
        engine::log::error(std::string(typeName()) + ": no star template '" + bjxing + "'");
        return;
    }
    startRoutine(spawn());
}

engine::Routine bj::spawn() {
    for (int i = 0; i < kStars; ++i) {
        engine::Object* star = world().instantiate(bjxing, &object());
        star->setLocalScale({1, 1, 1});
        co_await engine::seconds(1.f);
    }
}
