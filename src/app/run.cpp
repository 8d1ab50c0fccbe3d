#include "app/run.h"

#include <cstdio>

#include "app/game_services.h"
#include "cross/scenes/cross_scenes.h"
#include "engine/assets/files.h"
#include "engine/device/device_overlay.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/render/runners.h"
#include "engine/ui/ui.h"
#include "frame/state/device_link.h"
#include "riddle/scenes/riddle_scenes.h"

namespace app {
namespace {

constexpr double kDefaultHeadlessSeconds = 5;

// The Riddle level screen instead of the selection, once the splash has set everything up.
engine::Connection openRiddleLevelAfterStartup(engine::World& world, int level) {
    return world.onSceneChanged(
        [level, opened = false](const std::string&, const std::string& current) mutable {
            if (opened || current.rfind("SelectMode", 0) != 0) return;
            opened = true;
            riddle::scenes::openLevelScreen(level);
        });
}

// The Cross level screen in the same way; the Cross home becomes the usual way in.
engine::Connection openCrossLevelAfterStartup(engine::World& world, int level) {
    return world.onSceneChanged(
        [level, opened = false](const std::string&, const std::string& current) mutable {
            if (opened || current.rfind("SelectMode", 0) != 0) return;
            opened = true;
            cross::scenes::openLevelScreen(level);
        });
}

void startGames(engine::Engine& engine) {
    engine::World& world = engine.world();
    registerFrameScenes(world);
    riddle::scenes::registerRiddleScenes(world);
    cross::scenes::registerCrossScenes(world);
    world.loadScene("Splash");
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
    engine::Engine engine({*paths, nullptr});
    // Headless runs answer the stand-ins from the settings; the window asks the player.
    std::unique_ptr<engine::DeviceServices> device =
        options.headless ? engine::DeviceServices::scripted(engine, engine.settings())
                         : engine::DeviceServices::desktop(engine, engine.settings());
    engine::Connection servicesHook =
        engine.connectHook(engine::Engine::Hook::Services, [&device] { device->poll(); });
    int code = 0;
    {
        frame::DeviceLink link(*device);
        GameServices services;
        engine::Ui ui(engine);
        // What the stand-ins put on screen; it goes before the UI it draws with.
        engine::DeviceOverlay overlay(ui, *device);
        auto feed = [&](double time) {
            if (script) script->feed(time, engine.input());
        };
        engine::Connection riddleLevel;
        if (options.riddleLevel)
            riddleLevel = openRiddleLevelAfterStartup(engine.world(), *options.riddleLevel);
        engine::Connection crossLevel;
        if (options.crossLevel)
            crossLevel = openCrossLevelAfterStartup(engine.world(), *options.crossLevel);
        startGames(engine);
        if (options.headless) {
            engine::HeadlessOptions headless;
            headless.seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
            for (const auto& shot : options.screenshots)
                headless.screenshots.push_back({shot.path, shot.atSeconds});
            engine::HeadlessRunner runner(engine, ui, headless);
            code = runner.run(feed);
        } else {
            engine::WindowRunner runner(engine, ui);
            if (runner.ok()) {
                code = runner.run(feed);
            } else {
                std::fprintf(stderr,
                             "wordgames: no window can be opened (see above); to run without "
                             "one, pass --headless\n");
                code = 1;
            }
        }
        if (!engine.quitting()) engine.quit();
    }
    servicesHook.disconnect();
    device.reset();
    return code;
}

}  // namespace app
