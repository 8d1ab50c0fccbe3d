// From process start to the mode selection taking taps, headless, with the configuration server
// refusing connections: the engine, the scripted phone services, the UI and its offscreen
// renderer are made, the scenes registered, and the start-up runs frame by frame, unpaced as the
// headless run is, until the selection's controller has started. The start-up's own waits (the
// progress bar's steps) are game time, which costs no wall time here: the wall time is all the
// work, and the "game_s" counter is what the bar's steps take on a real clock.
//
// One cold run per process: later runs would find the fonts, pictures and sheets already made.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/game_services.h"
#include "dummy_drivers.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "frame/startup/slect_game.h"
#include "frame/state/device_link.h"

namespace {

// A loopback port nothing listens on.
int refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

void BM_StartupToSelection(benchmark::State& state) {
    bench::useDummyDrivers();
    engine::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        std::string dir = (std::filesystem::temp_directory_path() / "wg-startup-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        std::ofstream(std::filesystem::path(dir) / "settings.json")
            << R"({"servers": {"config": "http://127.0.0.1:)" << refusedPort() << R"("}})";
        state.ResumeTiming();

        double gameSeconds = 0;
        int frames = 0;
        {
            engine::PathOverrides overrides;
            overrides.persistentDataDir = dir;
            std::optional<engine::Paths> paths = engine::makePaths(overrides);
            if (!paths) {
                state.SkipWithError("no resources found from the program's folder");
                return;
            }
            engine::Engine engine({*paths, nullptr});
            auto device = engine::DeviceServices::scripted(engine, engine.settings());
            engine::Connection servicesHook =
                engine.connectHook(engine::Engine::Hook::Services, [&device] { device->poll(); });
            frame::DeviceLink link(*device);
            app::GameServices services;
            engine::Ui ui(engine);
            engine::Renderer renderer(engine, ui, 540, 960);
            app::registerFrameScenes(engine.world());
            engine.world().loadScene("Splash");
            bool interactive = false;
            while (!interactive && frames < 60 * 10) {
                engine.step(1.f / 60);
                ++frames;
                if (engine.world().sceneName().rfind("SelectMode", 0) == 0) {
                    // The scene was built at the end of that frame; in the next its controller
                    // starts, and from then on taps reach it.
                    engine.step(1.f / 60);
                    ++frames;
                    interactive = engine.world().findObjectOfType<SlectGame>() != nullptr;
                    break;
                }
            }
            gameSeconds = engine.world().time().time;
            if (!interactive) state.SkipWithError("the mode selection never came");
            state.PauseTiming();
            engine.world().quit();
            servicesHook.disconnect();
        }
        std::filesystem::remove_all(dir);
        state.counters["game_s"] = gameSeconds;
        state.counters["frames"] = frames;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToSelection)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
