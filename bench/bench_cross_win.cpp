// The Cross level screen's win and hint headless, against their budgets: every frame of the win
// sequence, from the release of the last word to the level-complete dialog taking Next, and a
// hint from its tap to its flight starting.
//
// A frame's work is timed from the services' poll to the end of layout (the engine's Services and
// Render hooks) on the thread's processor clock, so a machine busy with other work does not add
// its waits: the controller's updates and routines, the tween completions that call it, the
// tweens themselves and layout, but not the preferences' write to the database at the frame's
// end. The tweens are inside the figure, so it bounds the sequence's own code from above. The
// worst whole frame on the wall clock, store and waits included, is reported apart
// ("worst_wall_ms").
//
// The win stores the raised latest level, and a hint its payment, with the store's save, as every
// Cross state change is: it commits on this thread and leaves the fsyncs to the store's worker
// thread, so a disk's sync shows in no frame. The second argument puts the data folder on the
// disk-backed temporary folder (0) or in memory (1, /dev/shm where there is one).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <time.h>

#include "cross_screen_engine.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "services/vx_coin_recorder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The processor time this thread has used, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
using crossbench::CrossScreenEngine;
using crossbench::kFrame;

// Past the tutorial levels, on the fly-bonus list, so the win carries every extra.
constexpr int kLevel = 50;

void seeTutorials() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    data->SetSuperHintTutorialShowed();
    data->SetFillLetterTutorialShowed();
    data->SetLetterLeftCountTutorialShowed();
    data->SetWordDefinationShowed();
    data->SetFlyBonusTutorialShowed();
}

// The wheel's buttons that spell `word`, each used once.
std::vector<engine::Vec2> spell(CrossScreenEngine& e, const std::string& word) {
    std::vector<vx_LetterBtn*> left;
    for (const auto& b : vx_GameController::gam->_letterBtnList)
        if (vx_LetterBtn* button = b.get()) left.push_back(button);
    std::vector<engine::Vec2> points;
    for (char32_t c : engine::culture::toCodePoints(word)) {
        const std::string letter = engine::culture::toUtf8(std::u32string(1, c));
        auto it = std::find_if(left.begin(), left.end(), [&](vx_LetterBtn* b) {
            return engine::culture::equalsOrdinalIgnoreCase(b->tvalue(), letter);
        });
        if (it == left.end()) return {};
        points.push_back(e.ui->screenPointOf((*it)->object()));
        left.erase(it);
    }
    return points;
}

// The data folder's name; a full path in memory, which the temporary folder's path gives way to.
std::string dataFolder(std::int64_t where, const char* name) {
    if (where == 1 && std::filesystem::is_directory("/dev/shm"))
        return (std::filesystem::path("/dev/shm") / name).string();
    return name;
}

void BM_WinSequenceWorstFrame(benchmark::State& state) {
    CrossScreenEngine e(static_cast<Theme>(state.range(0)),
                        dataFolder(state.range(1), "bench_cross_win").c_str());
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    engine::LogCapture quiet;
    seeTutorials();
    Clock::time_point frameStart;
    double frameWork = 0;
    engine::Connection begin =
        e.engine->connectHook(engine::Engine::Hook::Services, [&] { frameStart = Clock::now(); });
    engine::Connection end = e.engine->connectHook(engine::Engine::Hook::Render, [&] {
        frameWork = std::chrono::duration<double>(Clock::now() - frameStart).count();
    });
    engine::Input& input = e.engine->input();
    double worstOverall = 0, worstWall = 0;
    int frames = 0;
    for (auto _ : state) {
        Model::vx_GameDataManager::Instance()->SetLatestLevel(kLevel);
        if (!e.open(kLevel)) return state.SkipWithError("the level screen did not open");
        e.engine->step(1);
        vx_GameController& control = *vx_GameController::gam.get();
        std::vector<PuzzleItem*> words;
        for (PuzzleItem& w : control.levelItem()->PuzzleItems) words.push_back(&w);
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            control.OnTestBtnClick();
        }
        for (int i = 0; i < 240; ++i) e.engine->step(kFrame);
        const std::vector<engine::Vec2> path = spell(e, words.back()->puzzle);
        if (path.empty()) return state.SkipWithError("the wheel cannot spell the last word");
        input.pointerMove(path[0]);
        input.pointerDown(path[0]);
        e.engine->step(kFrame);
        for (std::size_t i = 1; i < path.size(); ++i) {
            input.pointerMove(path[i]);
            e.engine->step(kFrame);
        }
        input.pointerUp(path.back());
        double worst = 0;
        bool live = false;
        for (int i = 0; i < 600 && !live; ++i) {
            const auto t0 = Clock::now();
            e.engine->step(kFrame);
            worstWall =
                std::max(worstWall, std::chrono::duration<double>(Clock::now() - t0).count());
            worst = std::max(worst, frameWork);
            ++frames;
            vx_LevelCompletedDialog* dialog = control.levelCompletedDialog.get();
            live = dialog && dialog->waitingForNext;
        }
        if (!live) return state.SkipWithError("the level-complete dialog never took Next");
        worstOverall = std::max(worstOverall, worst);
        state.SetIterationTime(worst);
    }
    state.counters["worst_frame_ms"] = worstOverall * 1000;
    state.counters["worst_wall_ms"] = worstWall * 1000;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WinSequenceWorstFrame)
    ->ArgNames({"theme", "memory"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

// The tap: price read, balance checked, word and cell picked, the coins and the booked letter
// saved together, the marker made and its flight started. Timed on the thread's processor clock
// as above; the wall clock's figure adds the time the thread was off the processor.
void BM_HintTapToFlightStart(benchmark::State& state) {
    CrossScreenEngine e(Theme::Ocean, dataFolder(state.range(0), "bench_cross_hint").c_str());
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    engine::LogCapture quiet;
    seeTutorials();
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    data->SetLatestLevel(kLevel);
    if (!e.open(kLevel)) return state.SkipWithError("the level screen did not open");
    e.engine->step(1);
    int hints = 0;
    double processor = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vx_GameController* control = vx_GameController::gam.get();
        if (!control || !control->levelItem() || control->levelItem()->IsFinished() ||
            !control->levelItem()->GetHintPuzzleItem()) {
            data->SetLatestLevel(kLevel);
            if (!e.open(kLevel)) return state.SkipWithError("the level screen did not reopen");
            e.engine->step(1);
            control = vx_GameController::gam.get();
        }
        data->SetCoins(100000);
        if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get()) counter->UpdateCoins();
        state.ResumeTiming();
        const double t0 = threadSeconds();
        const auto w0 = Clock::now();
        control->OnHintBtnClick();
        processor += threadSeconds() - t0;
        wall += std::chrono::duration<double>(Clock::now() - w0).count();
        state.PauseTiming();
        if (!control->_isShowingHint) return state.SkipWithError("the hint did not start");
        ++hints;
        // The marker lands and the letter shows before the next tap.
        for (int i = 0; i < 45; ++i) e.engine->step(kFrame);
        state.ResumeTiming();
    }
    state.counters["hints"] = hints;
    state.counters["processor_us"] = hints ? processor / hints * 1e6 : 0;
    state.counters["wall_us"] = hints ? wall / hints * 1e6 : 0;
}
BENCHMARK(BM_HintTapToFlightStart)
    ->ArgName("memory")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
