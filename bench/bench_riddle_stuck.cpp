// The Riddle stuck detector as the level screen asks it: after each found answer, whether an
// unfound answer can still be traced. Games are simulated on every level of each board size with
// the detector (3 x 3 to 6 x 6; the 2 x 2 boards have it switched off): a player who finds a
// traceable answer at random, along a random one of its traces, until the board is cleared or
// stuck. The games that end on a stuck board are replayed, timed call by call.

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "riddle/board_layout.h"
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

constexpr int kLevels = 490;
constexpr int kFirstAsked = 10;  // the level screen asks from level 10 on
constexpr int kGamesPerLevel = 24;
constexpr std::array<int, 8> kBoardSides{22, 33, 34, 44, 45, 55, 56, 66};

struct Move {
    int answer = 0;
    std::vector<int> cells;
};

struct Game {
    Isstuck start{0, 0, 0};
    std::vector<Move> moves;  // the last one leaves the board stuck
};

// Every trace of `answer` on the detector's board, as the game's blocks allow it: each step to
// one of the eight neighbours, no cell twice.
void traces(const Isstuck& d, const std::u32string& answer, std::vector<int>& path,
            std::vector<std::vector<int>>& out) {
    const int cells = d.linx * d.liny;
    auto used = [&](int k) { return std::find(path.begin(), path.end(), k) != path.end(); };
    if (path.size() == answer.size()) {
        out.push_back(path);
        return;
    }
    const char32_t letter = answer[path.size()];
    for (int k = 0; k < cells; ++k) {
        if (!path.empty()) {
            const int from = path.back();
            const int dx = k % d.linx - from % d.linx, dy = k / d.linx - from / d.linx;
            if (std::abs(dx) > 1 || std::abs(dy) > 1 || k == from) continue;
        }
        if (d.at(k) != letter || used(k)) continue;
        path.push_back(k);
        traces(d, answer, path, out);
        path.pop_back();
    }
}

// One simulated game; the moves up to the stuck board, or nullopt when the board was cleared.
std::optional<Game> simulate(int gridClass, std::mt19937& rng) {
    const int side = kBoardSides[static_cast<std::size_t>(gridClass)];
    Game game;
    game.start = Isstuck(gridClass, side / 10, side % 10);
    game.start.init();
    Isstuck d = game.start;
    for (;;) {
        std::vector<std::pair<int, std::vector<int>>> options;
        for (std::size_t i = 0; i < d.word.size(); ++i) {
            if (d.word[i].empty()) continue;
            std::vector<int> path;
            std::vector<std::vector<int>> found;
            traces(d, d.word[i], path, found);
            for (auto& t : found) options.emplace_back(static_cast<int>(i), std::move(t));
        }
        if (options.empty()) return std::nullopt;  // cleared (a stuck board stops earlier)
        auto& [answer, cells] = options[rng() % options.size()];
        game.moves.push_back({answer, cells});
        d.zqW(answer);
        const bool cleared = std::all_of(d.word.begin(), d.word.end(),
                                         [](const std::u32string& w) { return w.empty(); });
        if (cleared) return std::nullopt;
        if (!d.panduan(cells)) return game;
    }
}

double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end());
    return samples[at];
}

// Argument: the grid class, 1 (3 x 3) to 7 (6 x 6). Each iteration replays one stuck game: every
// question its level screen asked, timed together.
void BM_StuckGames(benchmark::State& state) {
    RiddleEngine e;
    if (!e.engine || !ReadPuzzle_Rid::isInited)
        return state.SkipWithError("no Riddle data in the app's resources");
    const int gridClass = static_cast<int>(state.range(0));
    std::vector<Game> games;
    int simulated = 0, levels = 0;
    std::mt19937 rng(19);
    for (int level = kFirstAsked; level < kLevels; ++level) {
        if (riddle::gridClassOfPack(riddle::packOfLevel(level)) != gridClass) continue;
        if (!ReadPuzzle_Rid::readGuan(level)) return state.SkipWithError("a level did not read");
        ++levels;
        for (int g = 0; g < kGamesPerLevel; ++g, ++simulated)
            if (std::optional<Game> game = simulate(gridClass, rng)) games.push_back(*game);
    }
    if (games.empty()) return state.SkipWithError("no simulated game met a stuck board");
    std::vector<double> micros;
    std::size_t next = 0, asked = 0;
    int stuckSeen = 0;
    for (auto _ : state) {
        const Game& game = games[next];
        next = (next + 1) % games.size();
        Isstuck d = game.start;
        double seconds = 0;
        bool traceable = true;
        for (const Move& move : game.moves) {
            d.zqW(move.answer);
            const auto start = std::chrono::steady_clock::now();
            traceable = d.panduan(move.cells);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(traceable);
            seconds += std::chrono::duration<double>(end - start).count();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        asked += game.moves.size();
        stuckSeen += traceable ? 0 : 1;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["levels"] = levels;
    state.counters["stuck_games"] = static_cast<double>(games.size());
    state.counters["simulated"] = simulated;
    state.counters["stuck_seen"] = stuckSeen / iterations;  // 1: every replay ended stuck
    state.counters["asked_per_game"] = static_cast<double>(asked) / iterations;
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(BM_StuckGames)->DenseRange(1, 7)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
