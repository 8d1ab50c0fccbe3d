// The Riddle stuck detector on the largest boards (6 x 6) with every answer still to find: the
// question the level screen asks after each found answer, timed call by call.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "riddle/isstuck.h"
#include "riddle/read_puzzle_rid.h"

namespace {

// An engine on the app's resources and a scratch data folder, with the Riddle data loaded.
struct RiddleEngine {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bench_riddle_stuck_data";
    std::unique_ptr<engine::Engine> engine;

    RiddleEngine() {
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{*paths});
        ReadPuzzle_Rid::Init();
    }
    ~RiddleEngine() {
        engine.reset();
        std::filesystem::remove_all(data);
    }
};

constexpr int kFirstLargest = 430;  // grid class 7: packs 22 to 24
constexpr int kLevels = 490;

double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end());
    return samples[at];
}

// One detector per 6 x 6 level, each asked in turn; asking changes nothing on a full board.
void BM_StuckAllAnswersLeft(benchmark::State& state) {
    RiddleEngine e;
    if (!e.engine || !ReadPuzzle_Rid::isInited)
        return state.SkipWithError("no Riddle data in the app's resources");
    std::vector<Isstuck> detectors;
    for (int level = kFirstLargest; level < kLevels; ++level) {
        if (!ReadPuzzle_Rid::readGuan(level)) return state.SkipWithError("a level did not read");
        detectors.emplace_back(7, 6, 6);
        detectors.back().init();
    }
    const std::vector<int> nothingFound;
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        Isstuck& detector = detectors[next];
        next = (next + 1) % detectors.size();
        const auto start = std::chrono::steady_clock::now();
        const bool traceable = detector.panduan(nothingFound);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(traceable);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["levels"] = static_cast<double>(detectors.size());
}
BENCHMARK(BM_StuckAllAnswersLeft)->Unit(benchmark::kMicrosecond);

}  // namespace
