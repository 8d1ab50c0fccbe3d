// Crossword layout speed on real word sets: the answers of 200 English Connect levels of five to
// seven letters, laid out as a Cross level is (the target is at most 5 ms a level). The same sets
// feed compare-layout, which sets the result beside the npm crossword-layout-generator.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "wordgen/layout.h"
#include "wordgen/random.h"
#include "wordgen/text.h"

namespace {

std::vector<std::vector<std::u32string>> wordSets() {
    std::ifstream in(std::string(WORDGEN_RESOURCE_DIR) + "/Tanglewick/level words.txt");
    std::vector<std::vector<std::u32string>> sets;
    std::string line;
    while (std::getline(in, line) && sets.size() < 200) {
        const std::size_t dash = line.find('-');
        if (dash == std::string::npos || dash < 5) continue;
        std::vector<std::u32string> words;
        std::stringstream answers(line.substr(dash + 1));
        std::string w;
        while (std::getline(answers, w, ';')) words.push_back(wordgen::toU32(w));
        if (words.size() >= 4) sets.push_back(std::move(words));
    }
    return sets;
}

void BM_CrosswordLayout(benchmark::State& state) {
    const auto sets = wordSets();
    if (sets.empty()) {
        state.SkipWithError("no word sets: the English Connect levels are missing");
        return;
    }
    wordgen::Rng rng(1);
    wordgen::LayoutOptions options;
    std::size_t i = 0, placed = 0, crossings = 0, laidOut = 0;
    for (auto _ : state) {
        wordgen::Layout layout = wordgen::layOut(sets[i++ % sets.size()], rng, options);
        placed += layout.words.size();
        crossings += static_cast<std::size_t>(layout.crossings);
        ++laidOut;
        benchmark::DoNotOptimize(layout);
    }
    const double levels = laidOut == 0 ? 1.0 : static_cast<double>(laidOut);
    state.counters["words_per_level"] = static_cast<double>(placed) / levels;
    state.counters["crossings_per_level"] = static_cast<double>(crossings) / levels;
}
BENCHMARK(BM_CrosswordLayout)->Unit(benchmark::kMillisecond);

}  // namespace
