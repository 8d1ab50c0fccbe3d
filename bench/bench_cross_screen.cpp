// The Cross level screen headless: building the board and the wheel of the largest generated
// level, one frame (input, the buttons' touch handling, the controller, routines, tweens and
// layout, no drawing) while the player holds a trace, and the way in through "--cross-level".

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app/game_services.h"
#include "cross_screen_engine.h"
#include "dummy_drivers.h"
#include "engine/core/log.h"
#include "engine/device/device_services.h"
#include "engine/io/text.h"
#include "engine/render/renderer.h"
#include "frame/state/device_link.h"

namespace {

using crossbench::CrossScreenEngine;
using crossbench::kFrame;

// The board's cells and blanks and the wheel's buttons for the largest level; with argument 1
// also the frame that lays them out and removes the previous level's cells.
void BM_BuildLargestBoardAndWheel(benchmark::State& state) {
    const bool withFrame = state.range(0) == 1;
    CrossScreenEngine e(Theme::Ocean, "bench_cross_build");
    if (!e.engine || !e.open(1)) return state.SkipWithError("the level screen did not open");
    vx_GameController& control = *vx_GameController::gam.get();
    const int number = CrossScreenEngine::largestLevel();
    vx_valueKeyarry& pool = *control.vkarry.get();
    vx_LetterPosition slots;
    std::vector<vx_LetterBtn*> buttons;
    for (auto _ : state) {
        std::unique_ptr<LevelItem> level = ReadPuzzle_Cro::Instance()->ReadLevel(number);
        level->GenCharBoard(0, 0);
        control.gameBoard->Init(*level);
        const std::u32string letters = engine::culture::toCodePoints(level->words);
        slots.InitPosition(static_cast<int>(letters.size()), control.keyButtonLocalRadius,
                           e.engine->world().random());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            vx_LetterBtn* button = pool.Getkbtn();
            button->UpdateData(slots.position[i], engine::culture::toUtf8(letters.substr(i, 1)));
            buttons.push_back(button);
        }
        if (withFrame) e.engine->step(kFrame);
        state.PauseTiming();
        if (!withFrame) e.engine->step(kFrame);
        for (vx_LetterBtn* button : buttons) pool.clearK(*button);
        buttons.clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(control.gameBoard->allCells().size());
}
BENCHMARK(BM_BuildLargestBoardAndWheel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument: the theme (0 Space, 1 Ocean).
void BM_FrameWithTraceHeld(benchmark::State& state) {
    CrossScreenEngine e(static_cast<Theme>(state.range(0)), "bench_cross_frame");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    if (!e.open(CrossScreenEngine::largestLevel()))
        return state.SkipWithError("the level screen did not open");
    e.engine->step(1);
    vx_GameController& control = *vx_GameController::gam.get();
    std::vector<engine::Vec2> at;
    for (const auto& b : control._letterBtnList) at.push_back(e.ui->screenPointOf(b->object()));
    engine::Input& input = e.engine->input();
    input.pointerMove(at[0]);
    input.pointerDown(at[0]);
    e.engine->step(kFrame);
    input.pointerMove(at[1]);
    e.engine->step(kFrame);
    input.pointerMove(at[2]);
    e.engine->step(kFrame);
    e.engine->step(0.5f);
    if (vx_LetterBtn::keys.size() != 3) return state.SkipWithError("the trace did not take");
    const engine::Vec2 held = at[2];
    float wiggle = 1;
    for (auto _ : state) {
        // The finger rests on the last letter, trembling by a pixel as fingers do.
        wiggle = -wiggle;
        input.pointerMove({held.x + wiggle, held.y});
        e.engine->step(kFrame);
    }
    state.counters["traced"] = static_cast<double>(vx_LetterBtn::keys.size());
    input.pointerUp(held);
    e.engine->step(kFrame);
}
BENCHMARK(BM_FrameWithTraceHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// What "--cross-level N" does after the start-up: the hand-off from the mode selection to the
// level screen until the wheel's letters stand and take swipes, with the offscreen renderer
// drawing every frame as the window does. A window paces frames at 60 Hz, so the tweens on the
// way (the wheel's 0.8 s growth, "game_s") take their own time anyway; what the player waits
// beyond them is the work that does not fit in its frame: the time measured is the call that
// starts the load plus, for every frame, what it takes beyond 1/60 s.
void BM_CrossLevelToFirstInteractiveFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    bench::useDummyDrivers();
    engine::LogCapture quiet;
    for (auto _ : state) {
        const auto dir = std::filesystem::temp_directory_path() / "bench_cross_handoff";
        std::filesystem::remove_all(dir);
        double gameSeconds = 0, beyond = 0, wall = 0, worst = 0;
        bool interactive = false;
        {
            engine::PathOverrides overrides;
            overrides.persistentDataDir = dir;
            std::optional<engine::Paths> paths = engine::makePaths(overrides);
            if (!paths) return state.SkipWithError("no resources found from the program's folder");
            engine::Engine engine({*paths, nullptr});
            auto device = engine::DeviceServices::scripted(engine, engine.settings());
            engine::Connection servicesHook =
                engine.connectHook(engine::Engine::Hook::Services, [&device] { device->poll(); });
            frame::DeviceLink link(*device);
            app::GameServices services;
            engine::Ui ui(engine);
            engine::Renderer renderer(engine, ui, 540, 960);
            app::registerFrameScenes(engine.world());
            cross::scenes::registerCrossScenes(engine.world());
            engine.world().loadScene("Splash");
            for (int i = 0; i < 600 && engine.world().sceneName().rfind("SelectMode", 0) != 0; ++i)
                engine.step(kFrame);
            engine.step(kFrame);
            const double before = engine.world().time().time;
            const auto start = Clock::now();
            cross::scenes::openLevelScreen(CrossScreenEngine::largestLevel());
            beyond = std::chrono::duration<double>(Clock::now() - start).count();
            for (int i = 0; i < 600 && !interactive; ++i) {
                const auto t0 = Clock::now();
                engine.step(kFrame);
                const double w = std::chrono::duration<double>(Clock::now() - t0).count();
                beyond += std::max(0.0, w - kFrame);
                worst = std::max(worst, w);
                const vx_GameController* control = vx_GameController::gam.get();
                interactive = control && !control->_letterBtnList.empty();
            }
            wall = std::chrono::duration<double>(Clock::now() - start).count();
            gameSeconds = engine.world().time().time - before;
            engine.world().quit();
        }
        std::filesystem::remove_all(dir);
        if (!interactive) return state.SkipWithError("the level screen never took swipes");
        state.SetIterationTime(beyond);
        state.counters["game_s"] = gameSeconds;
        state.counters["unpaced_wall_ms"] = wall * 1000;
        state.counters["worst_frame_ms"] = worst * 1000;
    }
}
BENCHMARK(BM_CrossLevelToFirstInteractiveFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
