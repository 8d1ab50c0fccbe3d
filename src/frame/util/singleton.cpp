#include "frame/util/singleton.h"

#include "engine/engine.h"

namespace frame::detail {

void QuitGuard::raise(const engine::World& world) {
    world_ = &world;
    atQuit_ = world.quitRequested();
}

bool QuitGuard::raised() const {
    engine::Engine* e = engine::Engine::current();
    if (!e) return world_ != nullptr;
    const engine::World& world = e->world();
    if (world_ != &world) return false;
    // A guard raised at quit holds while its world is quitting; a world at the same address that
    // is not quitting is a new run. One raised earlier in the run (the registered instance was
    // destroyed) holds for as long as its world is the current one. The quit callbacks run before
    // any object goes, so a live instance still serves them.
    return !atQuit_ || world.quitRequested();
}

engine::World* currentWorld() {
    engine::Engine* e = engine::Engine::current();
    if (!e) {
        engine::log::error("Singleton: there is no running engine to find or make the instance in");
        return nullptr;
    }
    return &e->world();
}

}  // namespace frame::detail
