#include "app/run.h"

#include <cstdio>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"

namespace app {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kDefaultHeadlessSeconds = 5;

void startGames(engine::Engine& engine) {
    engine::World& world = engine.world();
    if (world.hasScene("Splash")) {
        world.loadScene("Splash");
    } else {
        engine::log::info("no game scenes are registered yet: running the empty frame loop");
    }
}

}  // namespace

int run(const Options& options) {
    engine::PathOverrides overrides;
    overrides.resourceRoot = options.resourceDir;
    overrides.persistentDataDir = options.dataDir;
    auto paths = engine::makePaths(overrides);
    if (!paths) {
        std::fprintf(stderr,
                     "wordgames: cannot set up the resource and data folders (see above)\n");
        return 1;
    }

    std::optional<engine::InputScript> script;
    if (options.inputFile) {
        auto text = engine::readFile(*options.inputFile);
        if (!text) {
            std::fprintf(stderr, "wordgames: cannot read the input file '%s'\n",
                         options.inputFile->c_str());
            return 2;
        }
        std::string error;
        script = engine::InputScript::parse(*text, error);
        if (!script) {
            std::fprintf(stderr, "wordgames: %s: %s\n", options.inputFile->c_str(), error.c_str());
            return 2;
        }
    }
    if (!options.screenshots.empty()) {
        std::fprintf(stderr, "wordgames: screenshots need the renderer, which this build lacks\n");
        return 2;
    }
    if (!options.headless) engine::log::info("this build has no window yet: running headless");

    engine::Engine engine({*paths, nullptr});
    // Headless runs answer the stand-ins from the settings; the window asks the player.
    std::unique_ptr<engine::DeviceServices> device =
        options.headless ? engine::DeviceServices::scripted(engine, engine.settings())
                         : engine::DeviceServices::desktop(engine, engine.settings());
    engine.setHook(engine::Engine::Hook::Services, [&device] { device->poll(); });
    startGames(engine);
    const double limit = options.seconds.value_or(kDefaultHeadlessSeconds);
    while (!engine.quitting() && engine.world().time().time + 1e-9 < limit) {
        if (script) script->feed(engine.world().time().time, engine.input());
        engine.step(kFrame);
    }
    if (!engine.quitting()) engine.quit();
    engine.setHook(engine::Engine::Hook::Services, nullptr);
    device.reset();
    return 0;
}

}  // namespace app
