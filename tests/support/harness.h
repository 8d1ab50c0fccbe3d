#pragma once
// The headless harness: a fresh engine on a fresh temporary data folder, a fixed wall clock,
// fixed 60 Hz frames, injected pointer input and captured log lines.
//
//   Harness h;
//   h.world().loadScene("Home_Cro_1");
//   h.step(0.5);
//   h.tapAt({540, 960});

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace enginetest {

struct HarnessOptions {
    // The fixture resources by default.
    std::optional<std::filesystem::path> resourceRoot;
    engine::DateTime utcNow{2026, 1, 1, 12};
    std::chrono::minutes utcOffset{0};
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

    // Runs whole frames until `seconds` of game time have passed; the wall clock moves with them.
    void step(double seconds);
    void frame();

    engine::Object* find(std::string_view path) { return world().find(path); }

    // Pointer input in screen pixels (origin bottom left), one event per frame.
    void tapAt(engine::Vec2 screen);
    void drag(const std::vector<engine::Vec2>& points);

    // Makes a new engine on the same data folder, as a restart of the app does.
    void restart();

private:
    void makeEngine();

    HarnessOptions options_;
    engine::LogCapture log_;
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

// The folder of small data files the tests share.
std::filesystem::path fixturesDir();

// The app's own generated resources (the repository's resources/ folder).
std::filesystem::path appResourceDir();

// A fresh empty folder under the system's temporary folder, removed by the caller.
std::filesystem::path makeTempDir(std::string_view prefix);

}  // namespace enginetest
