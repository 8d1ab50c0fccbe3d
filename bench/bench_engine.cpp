// One frame of the engine with a busy scene: 2,000 objects, 500 running tweens, 200 routines.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

namespace {

using namespace engine;

class Spinner : public Component {
    ENGINE_COMPONENT("Spinner", "bench.Spinner")

protected:
    void update() override { object().setLocalEulerZ(object().localEulerZ() + 1); }
};

class Host : public Component {
    ENGINE_COMPONENT("Host", "bench.Host")
};

Routine ticker(int* counter) {
    for (;;) {
        ++*counter;
        co_await nextFrame();
        co_await seconds(0.05f);
    }
}

void BM_EngineStep(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "wg-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ManualClock clock;
    Paths paths{dir, dir, dir};
    {
        Engine e({paths, &clock});
        World& w = e.world();
        // 40 panels of 49 children, as a few screens of widgets would be.
        std::vector<Object*> all;
        for (int p = 0; all.size() < 2000; ++p) {
            Object* panel = w.createObject("Panel" + std::to_string(p));
            all.push_back(panel);
            for (int c = 0; c < 49 && all.size() < 2000; ++c)
                all.push_back(w.createObject("Item" + std::to_string(c), panel));
        }
        for (int i = 0; i < 300; ++i) all[static_cast<std::size_t>(i * 5)]->addComponent<Spinner>();
        for (int i = 0; i < 500; ++i) {
            Object& o = *all[static_cast<std::size_t>(i * 3 + 1)];
            tweenLocalMove(e.tweens(), o, {100, 50, 0}, 1.f).setLoops(-1, LoopType::Yoyo);
        }
        int ticks = 0;
        Host* host = all[7]->addComponent<Host>();
        for (int i = 0; i < 200; ++i) host->startRoutine(ticker(&ticks));
        e.step(1.f / 60);

        for (auto _ : state) e.step(1.f / 60);
        benchmark::DoNotOptimize(ticks);
        state.counters["objects"] = static_cast<double>(w.objectCount());
        state.counters["tweens"] = static_cast<double>(e.tweens().runningCount());
        state.counters["routines"] = static_cast<double>(w.scheduler().routineCount());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
