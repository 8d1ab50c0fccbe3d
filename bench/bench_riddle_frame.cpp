// One whole frame of the Riddle level screen on its largest board while the player holds a trace,
// as the running app has it: input, the blocks' touch handling, the controller, tweens, layout and
// the drawing of the frame offscreen at 540 x 960 ("draw_ms" is the drawing's share).

#include <benchmark/benchmark.h>

#include "app_screen.h"

namespace {

// Argument: the theme (0 Space, with its starry sky, or 1 Ocean).
void BM_FrameWithTraceHeld(benchmark::State& state) {
    bench::AppScreen screen(static_cast<Theme>(state.range(0)));
    if (!screen.ok()) return state.SkipWithError("the start-up did not reach the selection");
    // The last pack's 6 x 6 board.
    if (!screen.openRiddleLevel(480))
        return state.SkipWithError("the level screen did not build its board");
    engine::Input& input = screen.engine().input();
    const engine::Vec2 held = screen.riddleBlock(2, 2);
    input.pointerMove(screen.riddleBlock(0, 0));
    input.pointerDown(screen.riddleBlock(0, 0));
    screen.frame();
    input.pointerMove(screen.riddleBlock(1, 1));
    screen.frame();
    input.pointerMove(held);
    screen.frame();
    screen.step(0.5);
    if (Ablock::AblocKs.size() != 3) return state.SkipWithError("the trace did not take");
    screen.resetDrawTime();
    float wiggle = 1;
    for (auto _ : state) {
        // The finger rests on the last block, trembling by a pixel as fingers do.
        wiggle = -wiggle;
        input.pointerMove({held.x + wiggle, held.y});
        screen.frame();
    }
    state.counters["traced"] = static_cast<double>(Ablock::AblocKs.size());
    state.counters["draw_ms"] =
        screen.drawSeconds() * 1000 / static_cast<double>(state.iterations());
    input.pointerUp(held);
    screen.frame();
}
BENCHMARK(BM_FrameWithTraceHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
