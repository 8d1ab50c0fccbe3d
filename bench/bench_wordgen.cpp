// Crossword layout speed on the Cross levels' own word sets: the words of every English Cross
// level, laid out under the limits the level generator gave that level (a side of one more than
// its wheel, at least 7), words placed and crossings counted. compare-layout sets the result beside
// the npm crossword-layout-generator on the same sets, which
//   bench_wordgen --word_sets_out=FILE
// writes (one level a line, its words joined by ';') before it exits.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cross/model/read_puzzle_cro.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "wordgen/layout.h"
#include "wordgen/random.h"
#include "wordgen/text.h"

namespace {

struct WordSet {
    std::vector<std::u32string> words;
    wordgen::LayoutOptions options;
};

// The English Cross levels, read through the game's own reader from the app's resources.
std::vector<WordSet> levelWordSets() {
    static const std::vector<WordSet> sets = [] {
        std::vector<WordSet> out;
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / "bench_wordgen_data";
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return out;
        {
            engine::LogCapture quiet;
            engine::Engine engine(engine::EngineConfig{*paths});
            const std::string path = "quillMoor/levels/us_levels";
            const vx_LevelData levels =
                ReadPuzzle_Cro::ParseLevels(ReadPuzzle_Cro::readZipTxt(path), path);
            for (const LevelItem& level : levels.LevelItems) {
                WordSet set;
                for (const PuzzleItem& item : level.PuzzleItems)
                    set.words.push_back(wordgen::toU32(item.puzzle));
                const int wheel = static_cast<int>(wordgen::toU32(level.words).size());
                set.options.maxRows = set.options.maxColumns = std::max(wheel, 6) + 1;
                if (!set.words.empty()) out.push_back(std::move(set));
            }
        }
        std::filesystem::remove_all(data);
        return out;
    }();
    return sets;
}

void BM_CrosswordLayout(benchmark::State& state) {
    const std::vector<WordSet>& sets = levelWordSets();
    if (sets.empty())
        return state.SkipWithError("no word sets: the English Cross levels are missing");
    wordgen::Rng rng(1);
    std::size_t i = 0, placed = 0, crossings = 0, laidOut = 0, words = 0;
    for (auto _ : state) {
        const WordSet& set = sets[i++ % sets.size()];
        wordgen::Layout layout = wordgen::layOut(set.words, rng, set.options);
        placed += layout.words.size();
        words += set.words.size();
        crossings += static_cast<std::size_t>(layout.crossings);
        ++laidOut;
        benchmark::DoNotOptimize(layout);
    }
    const double levels = laidOut == 0 ? 1.0 : static_cast<double>(laidOut);
    state.counters["levels"] = static_cast<double>(sets.size());
    state.counters["words_given"] = static_cast<double>(words) / levels;
    state.counters["words_per_level"] = static_cast<double>(placed) / levels;
    state.counters["crossings_per_level"] = static_cast<double>(crossings) / levels;
}
BENCHMARK(BM_CrosswordLayout)->Unit(benchmark::kMicrosecond);

bool writeWordSets(const std::filesystem::path& path) {
    std::ofstream out(path);
    for (const WordSet& set : levelWordSets()) {
        for (std::size_t k = 0; k < set.words.size(); ++k)
            out << (k ? ";" : "") << wordgen::toUtf8(set.words[k]);
        out << '\n';
    }
    return !levelWordSets().empty() && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kFlag = "--word_sets_out=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            return writeWordSets(argv[i] + std::strlen(kFlag)) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
