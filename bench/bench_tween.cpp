// The frame cost of tweens: 500 running at once, as in the engine's frame budget.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/tween/tweens.h"

namespace {

void BM_Update500Tweens(benchmark::State& state) {
    engine::Tweens tweens;
    // Both vectors get their full size here and are never resized: the tweens keep raw pointers to
    // the elements, which a reallocation would leave dangling.
    std::vector<float> values(400);
    std::vector<engine::Vec3> vectors(100);
    // Durations run from 0.5 s to 0.899 s, a millisecond apart, so the yoyo tweens do not all turn
    // round in the same update.
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        tweens
            .to([v] { return *v; }, [v](float x) { *v = x; }, 1,
                0.5f + 0.001f * static_cast<float>(i))
            .setLoops(-1, engine::LoopType::Yoyo)
            .setEase(engine::Ease::OutBack);
    }
    for (auto& vec : vectors) {
        engine::Vec3* v = &vec;
        tweens.to([v] { return *v; }, [v](engine::Vec3 x) { *v = x; }, engine::Vec3{1, 2, 3}, 0.7f)
            .setLoops(-1, engine::LoopType::Restart)
            .onUpdate([] {});
    }
    for (auto _ : state) {
        tweens.update(1.f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // 400 floats and 100 vectors make 500; a lower figure would mean that a smaller load was
    // timed.
    state.counters["tweens"] = static_cast<double>(tweens.runningCount());
}
BENCHMARK(BM_Update500Tweens);

// Short tweens that finish and are replaced every frame: the pool's recycling.
void BM_StartAndFinish50TweensAFrame(benchmark::State& state) {
    engine::Tweens tweens;
    float value = 0;
    for (auto _ : state) {
        // With a duration of 0, the single update below is enough to finish all 50.
        for (int i = 0; i < 50; ++i)
            tweens.to([&] { return value; }, [&](float x) { value = x; }, 1, 0).onComplete([] {});
        tweens.update(1.f / 60);
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_StartAndFinish50TweensAFrame);

}  // namespace
