/*
 * Builds the test engine from the inside out: engine, scripted services with their polling hook,
 * UI, then overlay. It takes them down in the reverse order, since each later piece holds
 * references to earlier ones. Input calls go through frame(), which advances the wall clock before
 * it steps the engine. restart() repeats teardown and bring-up on the same temporary folder, which
 * the destructor removes at the end.
 */
#include "harness.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <stdlib.h>

namespace enginetest {

std::filesystem::path fixturesDir() {
    return WG_TEST_FIXTURES;
}

std::filesystem::path appResourceDir() {
    return fixturesDir().parent_path().parent_path() / "resources";
}

std::filesystem::path makeTempDir(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so after the call pattern holds the name of the
    // folder it made.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
}

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      clock_(options_.utcNow, options_.utcOffset),
      dataDir_(makeTempDir("wordgames-test")) {
    bringUp();
}

Harness::~Harness() {
    // The program's order at its end: the scene goes while the phone services it may call exist.
    if (engine_ && (ui_ || device_)) quit();
    bringDown();
    // With an error code a failed removal is ignored; a throw from a destructor would end the test
    // program.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::bringUp() {
    engine::Paths paths;
    paths.resourceRoot = options_.resourceRoot.value_or(*fixtureResources().resourceRoot);
    paths.packageFilesDir = paths.resourceRoot / "package";
    paths.persistentDataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{paths, &clock_});
    if (options_.device) {
        device_ = engine::DeviceServices::scripted(
            *engine_, options_.deviceSettings.value_or(engine_->settings()));
        // The hook's lambda uses device_ through this, so bringDown() disconnects it before the
        // services are destroyed.
        servicesHook_ =
            engine_->connectHook(engine::Engine::Hook::Services, [this] { device_->poll(); });
    }
    if (options_.ui) ui_ = std::make_unique<engine::Ui>(*engine_);
    // It goes before the UI it draws with.
    if (ui_ && device_ && options_.overlay)
        overlay_ = std::make_unique<engine::DeviceOverlay>(*ui_, *device_);
}

void Harness::quit() {
    // A test may already have quit the engine itself; the check keeps the quit from being asked
    // for twice.
    if (!engine_->quitting()) engine_->quit();
}

void Harness::dropUi() {
    overlay_.reset();
    ui_.reset();
}

void Harness::bringDown() {
    if (!engine_) return;
    dropUi();
    if (device_) {
        servicesHook_.disconnect();
        device_.reset();
    }
    engine_.reset();
}

void Harness::restart() {
    bringDown();
    bringUp();
}

void Harness::frame() {
    clock_.advance(kFrame);
    engine_->step(kFrame);
}

void Harness::step(double seconds) {
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one extra frame. A zero or negative length runs none.
    const double end = world().time().time + seconds;
    while (world().time().time + 1e-9 < end) frame();
}

void Harness::tapAt(engine::Vec2 screen) {
    input().pointerMove(screen);
    input().pointerDown(screen);
    frame();
    input().pointerUp(screen);
    frame();
}

void Harness::drag(const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    input().pointerMove(points.front());
    input().pointerDown(points.front());
    frame();
    // Point 0 was used by the press, so the moves start at 1. Three points take four frames:
    // press, two moves, release. A single point acts as a tap.
    for (std::size_t i = 1; i < points.size(); ++i) {
        input().pointerMove(points[i]);
        frame();
    }
    input().pointerUp(points.back());
    frame();
}

std::string Harness::errorLines() {
    std::string out;
    for (const engine::LogLine& line : log_.lines())
        if (line.level == engine::LogLevel::Error) out += "\n  " + line.text;
    return out;
}

std::optional<engine::Vec2> Harness::screenPointOf(std::string_view path) {
    engine::Object* o = ui_ ? find(path) : nullptr;
    if (!o) return std::nullopt;
    return ui_->screenPointOf(*o);
}

bool Harness::tap(std::string_view path) {
    if (!ui_) {
        ADD_FAILURE() << "tap('" << path << "') on a harness without the UI";
        return false;
    }
    auto point = screenPointOf(path);
    if (!point) {
        ADD_FAILURE() << "nothing to tap at '" << path << "'";
        return false;
    }
    tapAt(*point);
    return true;
}

}  // namespace enginetest
