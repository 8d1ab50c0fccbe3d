#include "engine/engine.h"

#include <vector>

#include "engine/core/guard.h"

namespace engine {
namespace {
// Live engines, newest last: tests may let two overlap (a restart makes the next before the
// last is gone), and the current one must never be a freed one.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      world_(config_.clock),
      resources_(config_.paths.resourceRoot),
      settings_(Settings::load(config_.paths.resourceRoot, config_.paths.persistentDataDir)),
      prefs_(std::make_unique<Preferences>(config_.paths.persistentDataDir / "prefs.db")) {
    liveEngines().push_back(this);
}

Engine::~Engine() {
    if (!world_.quitRequested()) {
        world_.quit();
    }
    prefs_->saveAndWait();
    tweens_.killAll();
    std::erase(liveEngines(), this);
}

Engine* Engine::current() {
    return liveEngines().empty() ? nullptr : liveEngines().back();
}

Random& Engine::currentRandom() {
    if (Engine* engine = current()) return engine->world().random();
    static Random outsideAnyEngine(Random::platformSeed());
    return outsideAnyEngine;
}

Connection Engine::connectHook(Hook hook, std::function<void()> fn) {
    return hooks_[static_cast<std::size_t>(hook)].connect(std::move(fn));
}

void Engine::runHook(Hook hook) {
    static constexpr const char* names[] = {"services", "collider events", "UI events", "layout",
                                            "render"};
    const auto i = static_cast<std::size_t>(hook);
    hooks_[i].emitAs(names[i]);
}

void Engine::step(float dt) {
    world_.advanceTime(dt);
    input_.beginFrame();
    http_.poll();
    runHook(Hook::Services);
    runHook(Hook::ColliderEvents);
    runHook(Hook::UiEvents);
    world_.runStarts();
    world_.runUpdates();
    world_.scheduler().runRoutines();
    world_.scheduler().runDelayedCalls();
    tweens_.update(dt);
    world_.scheduler().runEndOfFrame();
    world_.processDestroys();
    world_.processSceneSwitch();
    runHook(Hook::Layout);
    runHook(Hook::Render);
    // A quit asked for during the frame destroyed its objects at the frame's end; what their
    // onDestroy wrote gets the full sync a quit promises.
    if (world_.quitRequested())
        prefs_->saveAndWait();
    else
        prefs_->flush();
}

void Engine::pause(bool paused) {
    world_.applicationPause(paused);
    // The system may end a paused app without a word, so the disk has it all before this returns.
    if (paused) prefs_->saveAndWait();
}

void Engine::focus(bool focused) {
    world_.applicationFocus(focused);
}

void Engine::quit() {
    world_.quit();
    prefs_->saveAndWait();
}

}  // namespace engine
