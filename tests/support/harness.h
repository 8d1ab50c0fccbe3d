#pragma once
// The headless harness: a fresh engine on a fresh temporary data folder, a fixed wall clock,
// fixed 60 Hz frames, injected pointer input and captured log lines. With the options, also what
// the program puts around the engine: the UI, and the scripted phone services with their overlay
// (see app_harness.h for the whole app).
//
//   Harness h({.ui = true});
//   h.world().loadScene("Home_Cro_1");
//   h.step(0.5);
//   h.tap("Canvas/Home/Play");

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/device_overlay.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace enginetest {

struct HarnessOptions {
    // The fixture resources by default.
    std::optional<std::filesystem::path> resourceRoot{};
    engine::DateTime utcNow{2026, 1, 1, 12};
    std::chrono::minutes utcOffset{0};
    // The UI over the world, so taps find what is drawn.
    bool ui = false;
    // Scripted phone services polled in the services hook, as a headless run has them, with their
    // overlay when there is a UI too.
    bool device = false;
    // With both: what the stand-ins put on screen, taking every touch while an advert shows.
    bool overlay = true;
    // The services' settings; the engine's own (the data folder's and resources') by default.
    std::optional<engine::Settings> deviceSettings{};
};

class Harness {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    engine::Input& input() { return engine_->input(); }
    engine::ManualClock& clock() { return clock_; }
    engine::LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Only with the options that bring them up.
    engine::Ui& ui() { return *ui_; }
    const engine::Ui& ui() const { return *ui_; }
    engine::DeviceServices& device() { return *device_; }
    engine::DeviceOverlay* overlay() { return overlay_.get(); }

    // Runs whole frames until `seconds` of game time have passed; the wall clock moves with them.
    void step(double seconds);
    void frame();

    engine::Object* find(std::string_view path) { return world().find(path); }
    // The captured error lines, each on a line of its own after a newline; "" when none.
    std::string errorLines();

    // Pointer input in screen pixels (origin bottom left), one event per frame.
    void tapAt(engine::Vec2 screen);
    void drag(const std::vector<engine::Vec2>& points);
    // With the UI: the centre of the active object at `path` on the screen, or nullopt.
    std::optional<engine::Vec2> screenPointOf(std::string_view path);
    // With the UI: a tap at the centre of the object at `path`; whatever is drawn on top there
    // gets it, as under a finger. Fails the test when no active object has the path.
    bool tap(std::string_view path);

    // Makes a new engine (and what the options bring up) on the same data folder, as a restart
    // of the app after a kill does: no quit callbacks run, nothing is saved on the way out.
    void restart();

protected:
    // The engine and what surrounds it; their end in the program's order (without the quit).
    void bringUp();
    void bringDown();
    // The quit callbacks, then every object goes, as when the app closes.
    void quit();
    // The overlay and the UI go before the services they draw for.
    void dropUi();

private:
    HarnessOptions options_;
    engine::LogCapture log_;
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DeviceServices> device_;
    engine::Connection servicesHook_;
    std::unique_ptr<engine::Ui> ui_;
    std::unique_ptr<engine::DeviceOverlay> overlay_;
};

// What a fixture's pointer member named before the harness held the thing itself: it reaches the
// harness's own, and so follows it across restarts.
//
//   Held<engine::DeviceServices, &Harness::device> device{&h};  // device->journal()
template <class T, T& (Harness::*get)()>
struct Held {
    Harness* harness;
    T* operator->() const { return &(harness->*get)(); }
    T& operator*() const { return (harness->*get)(); }
};

// The folder of small data files the tests share.
std::filesystem::path fixturesDir();
// Options on the shared fixture resources (the plain harness's default), for the app harness.
inline HarnessOptions fixtureResources() {
    return {.resourceRoot = fixturesDir() / "resources"};
}

// The app's own generated resources (the repository's resources/ folder).
std::filesystem::path appResourceDir();

// A fresh empty folder under the system's temporary folder, removed by the caller.
std::filesystem::path makeTempDir(std::string_view prefix);

}  // namespace enginetest
