// Search grid generation on the English pack: 11 x 11 with 8 words from a 30-word puzzle (the
// target is a median of at most 50 us and a p99 of at most 1 ms a grid), and every level size of
// the game on the pack's own puzzles. compare-search-grid sets the same runs beside the npm
// package @blex41/word-search.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/paths.h"
#include "search/game_generator.h"

namespace {

using Words = std::vector<std::string>;

struct PackPuzzle {
    std::string pack;
    Words words;
};

// The puzzles of the English pack file, one per puzzle line, in file order.
std::vector<PackPuzzle> packPuzzles() {
    std::vector<PackPuzzle> puzzles;
    const std::optional<std::filesystem::path> root =
        engine::findResourceRoot(engine::executableDir());
    if (!root) return puzzles;
    std::ifstream in(*root / "package" / "puzzles" / "puzzle_en.pack");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::stringstream fields(line);
        std::string field;
        PackPuzzle puzzle;
        for (int i = 0; std::getline(fields, field, ','); ++i) {
            if (i == 0) puzzle.pack = field;
            if (i >= 3) puzzle.words.push_back(field);
        }
        if (!puzzle.words.empty()) puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

// The first 30 distinct usable words of the pack in file order (a puzzle of the largest kind).
Words thirtyWords(const std::vector<PackPuzzle>& puzzles) {
    Words words;
    std::set<std::string> seen;
    for (const PackPuzzle& puzzle : puzzles)
        for (const std::string& w : puzzle.words) {
            if (words.size() == 30) return words;
            if (w.size() < 15 && w.find(' ') == std::string::npos && seen.insert(w).second)
                words.push_back(w);
        }
    return words;
}

double percentile(std::vector<double>& samples, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at),
                     samples.end());
    return samples[at];
}

// Each iteration is one game's grid, a new generator as the play screen makes it; every grid is
// also timed on its own for the median and the p99.
void generate(benchmark::State& state, const std::vector<Words>& puzzles, int num, int need) {
    if (puzzles.empty()) return state.SkipWithError("no puzzles: the English pack is missing");
    GameGenerator::NUM = num;
    GameGenerator::NEED_TO_FOUND = need;
    GameGenerator::init(PuzzleLanguage::English);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t next = 0;
    std::int64_t placed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameGenerator generator;
        generator.GenerateGameWords(puzzles[next]);
        benchmark::DoNotOptimize(generator.GameChars(0, 0));
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        placed += generator.TotalWordCount();
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["words_per_grid"] =
        static_cast<double>(placed) / static_cast<double>(state.iterations());
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}

void BM_Grid11x11Of30Words(benchmark::State& state) {
    const Words words = thirtyWords(packPuzzles());
    if (words.size() < 30) return state.SkipWithError("fewer than 30 words in the English pack");
    generate(state, {words}, 11, 8);
}
BENCHMARK(BM_Grid11x11Of30Words)->Unit(benchmark::kMicrosecond);

// The game's level table: the first pack's puzzles 0 to 9 are played on 6 x 6 grids, 10 to 19 on
// 8 x 8, 20 to 29 on 9 x 9, and every later puzzle on 11 x 11. Each run takes the puzzles the game
// plays at that size.
std::vector<Words> levelPuzzles(int num) {
    static const std::vector<PackPuzzle> puzzles = packPuzzles();
    std::vector<Words> chosen;
    int child = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        child = i > 0 && puzzles[i].pack == puzzles[i - 1].pack ? child + 1 : 0;
        const bool firstPack = puzzles[i].pack == puzzles.front().pack;
        const int size = !firstPack || child >= 30 ? 11 : child < 10 ? 6 : child < 20 ? 8 : 9;
        if (size == num) chosen.push_back(puzzles[i].words);
    }
    return chosen;
}

void BM_GridLevelPuzzles(benchmark::State& state) {
    const int num = static_cast<int>(state.range(0));
    generate(state, levelPuzzles(num), num, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_GridLevelPuzzles)
    ->ArgNames({"num", "need"})
    ->Args({6, 6})
    ->Args({8, 6})
    ->Args({9, 7})
    ->Args({11, 8})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
