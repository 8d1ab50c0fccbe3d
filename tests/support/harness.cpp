#include "harness.h"

#include <stdexcept>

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
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
}

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      clock_(options_.utcNow, options_.utcOffset),
      dataDir_(makeTempDir("wordgames-test")) {
    makeEngine();
}

Harness::~Harness() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::makeEngine() {
    engine::Paths paths;
    paths.resourceRoot = options_.resourceRoot.value_or(fixturesDir() / "resources");
    paths.packageFilesDir = paths.resourceRoot / "package";
    paths.persistentDataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{paths, &clock_});
}

void Harness::restart() {
    engine_.reset();
    makeEngine();
}

void Harness::frame() {
    clock_.advance(kFrame);
    engine_->step(kFrame);
}

void Harness::step(double seconds) {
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
    for (std::size_t i = 1; i < points.size(); ++i) {
        input().pointerMove(points[i]);
        frame();
    }
    input().pointerUp(points.back());
    frame();
}

}  // namespace enginetest
