// The Connect level store's budget: all Connect data of English (level lines, bonus and special
// words, letter maxima, chapter names) loaded from the app's resources within 50 ms.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "connect/read_puzzle_con.h"
#include "engine/core/clock.h"
#include "engine/engine.h"

namespace {

void BM_ConnectEnglishLoad(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "wg-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path resources =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
    engine::ManualClock clock;
    {
        engine::Engine e({engine::Paths{resources, resources / "package", dir}, &clock});
        ShareClass::languenow = 0;
        for (auto _ : state) {
            ReadPuzzle_Con::initLanguage(0);
            benchmark::DoNotOptimize(ReadPuzzle_Con::levelword.data());
        }
        state.counters["levels"] = static_cast<double>(ReadPuzzle_Con::levelword.size());
        state.counters["bonus"] = static_cast<double>(ReadPuzzle_Con::Dic.size());
        if (ReadPuzzle_Con::levelword.size() != 2915) state.SkipWithError("English did not load");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ConnectEnglishLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
