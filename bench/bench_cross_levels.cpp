// The Cross level store: loading the largest language and copying one level.

#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "engine/engine.h"

namespace {

// An engine on the app's resources and a scratch data folder, with the Cross language English.
struct CrossEngine {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bench_cross_levels_data";
    std::unique_ptr<engine::Engine> engine;
    ReadPuzzle_Cro* reader = nullptr;

    CrossEngine() {
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{*paths});
        Model::vx_GameDataManager* manager = Model::vx_GameDataManager::Instance();
        manager->SetFirstIn("2026-01-01");
        manager->languageType(vx_LanguageType::US);
        reader = ReadPuzzle_Cro::Instance();
    }
    ~CrossEngine() {
        engine.reset();
        std::filesystem::remove_all(data);
    }
};

// Unzip, parse and index the levels, word lists and chapters of English (the most levels).
void BM_LoadLargestLanguage(benchmark::State& state) {
    CrossEngine e;
    if (!e.reader) return state.SkipWithError("no engine on the app's resources");
    for (auto _ : state) {
        e.reader->LanguageChanged();
        benchmark::DoNotOptimize(e.reader->levelData().LevelItems.data());
    }
    state.counters["levels"] = static_cast<double>(e.reader->levelData().LevelItems.size());
}
BENCHMARK(BM_LoadLargestLanguage)->Unit(benchmark::kMillisecond);

// A fresh copy of one level, as the level screen asks for it.
void BM_CopyOneLevel(benchmark::State& state) {
    CrossEngine e;
    if (!e.reader) return state.SkipWithError("no engine on the app's resources");
    for (auto _ : state) {
        std::unique_ptr<LevelItem> level = e.reader->ReadLevel(1955);
        benchmark::DoNotOptimize(level.get());
    }
}
BENCHMARK(BM_CopyOneLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
