// The Connect level screen on the generated level with the most letters: the set-up of a level on
// the screen (tiles, wheel, saved progress restored) and one headless frame while the player
// holds a trace across three keys.

#include <benchmark/benchmark.h>

#include "connect/key_btn.h"
#include "connect/valuebtn.h"
#include "connect_bench_screen.h"
#include "engine/core/object.h"
#include "frame/state/share_class.h"

namespace {

using connectbench::ConnectEngine;
using connectbench::kFrame;

// Argument: the theme (0 Space, 1 Ocean).
void BM_LevelSetUpWithSavedProgress(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    ConnectEngine e("bench_connect_setup");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    const int level = connectbench::largestLevel();
    if (!e.open(level)) return state.SkipWithError("the level screen did not build its wheel");
    space_GameControl& game = *space_GameControl::Instance.get();
    // Two answers found and a letter revealed, as a player leaves a level.
    const std::string record = game.vstr[0] + "," + game.vstr[1] + ";,," +
                               game.vstr[2].substr(0, 1) + std::string(game.vstr.size() - 3, ',') +
                               ",";
    engine::Object* wheel = e.engine->world().find("Canvas/Wheel");
    engine::Tweens& tweens = e.engine->tweens();
    std::size_t tiles = 0;
    for (auto _ : state) {
        // A level is built in a frame of its own: what the last one left behind is gone by then.
        state.PauseTiming();
        e.engine->step(kFrame);
        state.ResumeTiming();
        game.sucClear();
        e.engine->prefs().setString(ShareClass::FinishWord(), record);
        e.engine->prefs().setInt(ShareClass::NOWL(), level);
        game.initGame();
        // The wheel's keys are placed when its fly-in lands.
        tweens.complete(wheel);
        tiles = 0;
        for (const auto& row : game.valuearr) tiles += row.size();
        benchmark::DoNotOptimize(game.keylist.size());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.counters["keys"] = static_cast<double>(game.keylist.size());
    state.counters["found"] = static_cast<double>(game.vstrF.size());
}
BENCHMARK(BM_LevelSetUpWithSavedProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTraceHeld(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    ConnectEngine e("bench_connect_frame");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    if (!e.open(connectbench::largestLevel()))
        return state.SkipWithError("the level screen did not build its wheel");
    e.engine->step(1);
    space_GameControl& game = *space_GameControl::Instance.get();
    engine::Input& input = e.engine->input();
    auto at = [&](std::size_t k) { return e.ui->screenPointOf(game.keylist[k]->object()); };
    input.pointerMove(at(0));
    input.pointerDown(at(0));
    e.engine->step(kFrame);
    input.pointerMove(at(1));
    e.engine->step(kFrame);
    const engine::Vec2 held = at(2);
    input.pointerMove(held);
    e.engine->step(kFrame);
    e.engine->step(0.5f);
    if (keyBtn::keys.size() != 3) return state.SkipWithError("the trace did not take");
    float wiggle = 1;
    for (auto _ : state) {
        // The finger rests on the last key, trembling by a pixel as fingers do.
        wiggle = -wiggle;
        input.pointerMove({held.x + wiggle, held.y});
        e.engine->step(kFrame);
    }
    state.counters["traced"] = static_cast<double>(keyBtn::keys.size());
    input.pointerUp(held);
    e.engine->step(kFrame);
}
BENCHMARK(BM_FrameWithTraceHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
