/*
 * Builds one complete run out of the options: data folder, lock, input script, engine, device
 * services and UI, in that order, then hands control to a headless or a window runner. Either
 * runner calls the same feed function, which turns a noted stop signal into an engine quit and
 * passes scripted input on. A level option does not replace the normal start; it waits for the
 * selection scene and then opens its level over it. Lifetimes are nested on purpose, so what uses
 * the device services is destroyed before them, and they go before the engine.
 */
#include "app/run.h"

#include <csignal>
#include <cstdio>
#include <functional>

#include "app/data_folder_lock.h"
#include "app/game_services.h"
#include "app/stop_signals.h"
#include "connect/scenes/connect_scenes.h"
#include "cross/scenes/cross_scenes.h"
#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/device/device_overlay.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/input/input_script.h"
#include "engine/render/ask_friend_painter.h"
#include "engine/render/fonts.h"
#include "engine/render/runners.h"
#include "engine/ui/ui.h"
#include "frame/state/device_link.h"
#include "riddle/scenes/riddle_scenes.h"
#include "search/scenes/game_sea_scenes.h"

namespace app {
namespace {

// Applies to headless runs without a time of their own; the window runner is given no limit.
constexpr double kDefaultHeadlessSeconds = 5;

// A level screen instead of the selection, once the splash has set everything up.
engine::Connection openAfterStartup(engine::World& world, std::function<void()> open) {
    // The handler stays connected as long as the returned Connection lives, so the flag keeps a
    // later return to the selection from opening the level again. It is set before open(), so a
    // scene change made by open() itself finds it set already.
    return world.onSceneChanged([open = std::move(open), opened = false](
                                    const std::string&, const std::string& current) mutable {
        if (opened || current.rfind("SelectMode", 0) != 0) return;
        opened = true;
        open();
    });
}

// The scenes are registered first because Splash is loaded by name.
void startGames(engine::Engine& engine) {
    registerAppScenes(engine.world());
    engine.world().loadScene("Splash");
}

}  // namespace

// Returns 1 when the folders or the window cannot be set up, 2 when the input script cannot be
// read or parsed, 3 when another copy holds the data folder, and otherwise the runner's own code.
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

    bool busy = false;
    // An empty lock has two meanings, told apart by busy: another copy holds the folder, which
    // ends the run, or locking failed, which only warns. Declared before the engine, the lock is
    // released after the engine has been destroyed.
    std::optional<DataFolderLock> lock = DataFolderLock::take(paths->persistentDataDir, busy);
    if (busy) {
        std::fprintf(stderr,
                     "wordgames: the game is already running with the data folder '%s'; close it "
                     "first or start with another --data-dir\n",
                     paths->persistentDataDir.c_str());
        return 3;
    }
    if (!lock)
        std::fprintf(stderr,
                     "wordgames: cannot lock the data folder '%s'; nothing stops a second copy of "
                     "the game from using it\n",
                     paths->persistentDataDir.c_str());
    else
        // Holding the folder, this run is its only writer: what a killed run left half written
        // is of no use to anyone.
        engine::removeStaleTemporaryFiles(paths->persistentDataDir);

    // Stays empty without an input file, and feed then skips it. Parsing comes before the engine
    // is built, so a bad script ends the run early.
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
    // Before SDL starts in the window runner, which installs handlers only where none are.
    StopSignals stop;
    engine::Engine engine({*paths, nullptr});
    // Play draws differ from run to run; tests keep an engine's fixed seed, or set their own.
    engine.world().random().reseed(engine::Random::platformSeed());
    // Headless runs answer the stand-ins from the settings; the window asks the player.
    std::unique_ptr<engine::DeviceServices> device =
        options.headless ? engine::DeviceServices::scripted(engine, engine.settings())
                         : engine::DeviceServices::desktop(engine, engine.settings());
    // The hook refers to the device variable itself, so it has to be disconnected before the
    // device is reset at the end.
    engine::Connection servicesHook =
        engine.connectHook(engine::Engine::Hook::Services, [&device] { device->poll(); });
    device->android().setAskFriendPainter(engine::askFriendLetterPainter(engine::Fonts::shared()));
    int code = 0;
    {
        // The objects of this inner scope use the device services and the engine. Closing the
        // scope destroys them while both still exist.
        frame::DeviceLink link(*device);
        GameServices services;
        engine::Ui ui(engine);
        // What the stand-ins put on screen; it goes before the UI it draws with.
        engine::DeviceOverlay overlay(ui, *device);
        auto feed = [&](double time) {
            // requested() keeps returning the signal once it has come, so the quitting check
            // limits the log line and the quit to one time.
            if (int signal = stop.requested(); signal && !engine.quitting()) {
                engine::log::info(std::string("wordgames: stopping on ") +
                                  (signal == SIGINT ? "SIGINT" : "SIGTERM"));
                engine.quit();
            }
            if (script) script->feed(time, engine.input());
        };
        // Declared outside the branches because the handler must stay connected while the runner
        // works. If several level options are set, the first in the order riddle, cross, connect,
        // search wins.
        engine::Connection levelScreen;
        if (options.riddleLevel)
            levelScreen = openAfterStartup(engine.world(), [level = *options.riddleLevel] {
                riddle::scenes::openLevelScreen(level);
            });
        else if (options.crossLevel)
            levelScreen = openAfterStartup(engine.world(), [level = *options.crossLevel] {
                cross::scenes::openLevelScreen(level);
            });
        else if (options.connectLevel)
            levelScreen =
                openAfterStartup(engine.world(), [&services, level = *options.connectLevel] {
                    // As choosing Connect on the selection would, before its home screen exists.
                    services.prepareGame(frame::GameMode::Connect);
                    connect::scenes::openLevelScreen(level);
                });
        else if (options.searchLevel)
            levelScreen =
                openAfterStartup(engine.world(), [&services, level = *options.searchLevel] {
                    // As choosing Search on the selection would, before its home screen exists.
                    services.prepareGame(frame::GameMode::Search);
                    search::scenes::openGameScreen(level);
                });
        // Comes after the level handler is connected, so no scene change can be missed.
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
            // A window that failed to open is reported through code instead of an early return, so
            // the quit and the ordered teardown below still happen.
            if (runner.ok()) {
                code = runner.run(feed);
            } else {
                std::fprintf(stderr,
                             "wordgames: no window can be opened (see above); to run without "
                             "one, pass --headless\n");
                code = 1;
            }
        }
        // A runner can end without a quit, as when the headless time is up. Quitting inside the
        // scope lets whatever reacts to it still find the UI and the services alive.
        if (!engine.quitting()) engine.quit();
    }
    // Unhooking first means that no poll can reach the device services once they are gone.
    servicesHook.disconnect();
    device.reset();
    return code;
}

}  // namespace app
