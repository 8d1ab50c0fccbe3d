// Building the Search pack and puzzle screen "Level_Sea" on the English packs with every pack and
// puzzle open, headless, layout included, no drawing: the scene up to the first frame that shows
// its pack list; the scene opened straight on a pack's puzzles, as on the way back from a game; a
// tap's puzzle list; and every pack's puzzle list in turn, one a frame (all the language's rows).

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "frame/state/share_class.h"
#include "screen_engine.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/serch_data.h"
#include "search/ui_directory.h"

namespace {

using benchscreen::kFrame;

struct LevelScreen {
    engine::LogCapture quiet;
    benchscreen::ScreenEngine e{"bench_search_menus"};

    LevelScreen() {
        ShareClass::theme = Theme::Ocean;
        search::scenes::registerSeaMenuScenes(e.engine->world());
        ReadPuzzle_Sea& store = *ReadPuzzle_Sea::Instance();
        store.Init(PuzzleLanguage::English);
        for (PuzzlePack& pack : store.PuzzlePackList()) {
            pack.CanPlay = true;
            for (Puzzle& puzzle : pack.Puzzles()) puzzle.CanPlay = true;
        }
    }
    // The scene switched to, its screen started and its list built and laid out.
    UIDirectory* open() {
        e.engine->world().loadScene("Level_Sea_1");
        e.engine->step(kFrame);  // the switch
        e.engine->step(kFrame);  // the screen starts and its list routine waits a frame
        e.engine->step(kFrame);  // the rows, laid out
        return e.engine->world().findObjectOfType<UIDirectory>();
    }
    int rows() {
        engine::Object* content = e.engine->world().find("listview")->find("Content");
        int n = 0;
        for (engine::Object* row : content->children()) n += row->destroying() ? 0 : 1;
        return n;
    }
};

PrimaryDirectory row(const PuzzlePack& pack) {
    return {pack.CanPlay, pack.CompletedRadio(), pack.GetSize(), pack.Name};
}

void BM_LevelSeaPackList(benchmark::State& state) {
    LevelScreen s;
    int rows = 0;
    for (auto _ : state) {
        if (!s.open()) return state.SkipWithError("Level_Sea did not open");
        rows = s.rows();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LevelSeaPackList)->Unit(benchmark::kMillisecond);

void BM_LevelSeaBackOnAPack(benchmark::State& state) {
    LevelScreen s;
    int rows = 0;
    for (auto _ : state) {
        SerchData::GroupIndex = 0;
        SerchData::Gameback = true;
        if (!s.open()) return state.SkipWithError("Level_Sea did not open");
        rows = s.rows();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LevelSeaBackOnAPack)->Unit(benchmark::kMillisecond);

void BM_LevelSeaOnePuzzleList(benchmark::State& state) {
    LevelScreen s;
    UIDirectory* screen = s.open();
    if (!screen) return state.SkipWithError("Level_Sea did not open");
    const PuzzlePack& pack = ReadPuzzle_Sea::Instance()->PuzzlePackList().front();
    for (auto _ : state) {
        screen->onItemClick(row(pack), 0);
        s.e.engine->step(kFrame);
    }
    state.counters["rows"] = s.rows();
}
BENCHMARK(BM_LevelSeaOnePuzzleList)->Unit(benchmark::kMillisecond);

// The scene, its pack list and then each pack's puzzles, one list a frame.
void BM_LevelSeaEveryPackAndPuzzle(benchmark::State& state) {
    LevelScreen s;
    const std::vector<PuzzlePack>& packs = ReadPuzzle_Sea::Instance()->PuzzlePackList();
    int puzzles = 0;
    for (auto _ : state) {
        UIDirectory* screen = s.open();
        if (!screen) return state.SkipWithError("Level_Sea did not open");
        puzzles = 0;
        for (int g = 0; g < static_cast<int>(packs.size()); ++g) {
            screen->onItemClick(row(packs[static_cast<std::size_t>(g)]), g);
            s.e.engine->step(kFrame);
            puzzles += s.rows();
        }
    }
    state.counters["packs"] = static_cast<double>(packs.size());
    state.counters["puzzle_rows"] = puzzles;
}
BENCHMARK(BM_LevelSeaEveryPackAndPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
