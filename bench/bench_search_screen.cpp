// The Search game screen headless: opening "Game_Sea" on the largest grid, from the scene load to
// the first frame whose letter cells take touches (the grid's generation included), and one frame
// (input, the cells' touch handling, the presenter, routines, tweens and layout, no drawing) while
// the player holds a drag across the grid.

#include <benchmark/benchmark.h>

#include "search_screen_engine.h"

namespace {

using searchbench::kFrame;
using searchbench::SearchScreenEngine;

void BM_OpenLargestGrid(benchmark::State& state) {
    SearchScreenEngine e(Theme::Ocean, "bench_search_open");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    SearchScreenEngine::chooseLargestGrid();
    int frames = 0;
    for (auto _ : state) {
        frames = e.open();
        if (frames == 0) return state.SkipWithError("the grid never took touches");
    }
    state.counters["frames"] = frames;
    state.counters["cells"] = GameGenerator::NUM * GameGenerator::NUM;
}
BENCHMARK(BM_OpenLargestGrid)->Unit(benchmark::kMillisecond);

// Argument: the theme (0 Space, 1 Ocean).
void BM_FrameWithDragHeld(benchmark::State& state) {
    SearchScreenEngine e(static_cast<Theme>(state.range(0)), "bench_search_frame");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    SearchScreenEngine::chooseLargestGrid();
    if (e.open() == 0) return state.SkipWithError("the grid never took touches");
    e.engine->step(0.5f);
    engine::Input& input = e.engine->input();
    const engine::Vec2 held = e.cell(5, 5);
    input.pointerMove(e.cell(0, 0));
    input.pointerDown(e.cell(0, 0));
    e.engine->step(kFrame);
    input.pointerMove(held);
    e.engine->step(kFrame);
    e.engine->step(0.5f);
    if (!CharView::downf || !e.cell(5, 5).x) return state.SkipWithError("the drag did not take");
    float wiggle = 1;
    for (auto _ : state) {
        // The finger rests on the last cell, trembling by a pixel as fingers do.
        wiggle = -wiggle;
        input.pointerMove({held.x + wiggle, held.y});
        e.engine->step(kFrame);
    }
    input.pointerUp(held);
    e.engine->step(kFrame);
}
BENCHMARK(BM_FrameWithDragHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
