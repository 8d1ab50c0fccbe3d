// The Riddle pack screen and level list headless (input, updates, routines, tweens and layout,
// no drawing): the pack screen built for a player who has finished every topic, from the scene
// load until its last row has come, the level list built with its current topic open, and one
// frame of either while a finger drags it up and down.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "riddle/guan_control.h"
#include "riddle/level_page_control.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/scenes/riddle_scenes.h"
#include "screen_engine.h"

namespace {

using benchscreen::kFrame;

struct MenuEngine : benchscreen::ScreenEngine {
    explicit MenuEngine(const std::string& name) : ScreenEngine(name) {
        if (!engine) return;
        ShareClass::theme = Theme::Ocean;
        riddle::scenes::registerRiddleScenes(engine->world());
        ReadPuzzle_Rid::Init();
        engine->prefs().setInt("finishnum", 490);
    }
    // Loads the scene and runs frames until `ready` says it is built; false after ten seconds.
    template <typename Ready>
    bool open(const std::string& scene, Ready ready) {
        SceneLoader::LoadScene(scene);
        for (int i = 0; i < 600; ++i) {
            engine->step(kFrame);
            if (ready()) return true;
        }
        return false;
    }
    bool packsBuilt() {
        const auto* control = engine->world().findObjectOfType<LevelPageControl>();
        return control && control->built();
    }
    bool topicsBuilt() { return engine->world().findObjectOfType<GuanControl>(); }

    engine::LogCapture quiet;
};

void BM_BuildPackScreenAllTopicsDone(benchmark::State& state) {
    MenuEngine e("bench_riddle_packs");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    int frames = 0;
    for (auto _ : state) {
        SceneLoader::LoadScene("Page_Rid");
        // The old screen goes at the end of this frame.
        e.engine->step(kFrame);
        frames = 1;
        while (!e.packsBuilt() && frames < 600) {
            e.engine->step(kFrame);
            ++frames;
        }
    }
    if (!e.packsBuilt()) return state.SkipWithError("the pack screen did not finish its rows");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BuildPackScreenAllTopicsDone)->Unit(benchmark::kMillisecond);

// The last pack's four topics, the last one open.
void BM_BuildLevelList(benchmark::State& state) {
    MenuEngine e("bench_riddle_topics");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    Pagebtn::pnum = 24;
    for (auto _ : state) {
        SceneLoader::LoadScene("Level_Rid");
        // The switch at the end of this frame, the controller's start in the next.
        e.engine->step(kFrame);
        e.engine->step(kFrame);
    }
    if (!e.topicsBuilt()) return state.SkipWithError("the level list did not build");
}
BENCHMARK(BM_BuildLevelList)->Unit(benchmark::kMillisecond);

// Argument: 0 the pack screen, 1 the level list.
void BM_FrameWhileScrolling(benchmark::State& state) {
    MenuEngine e("bench_riddle_scroll");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    Pagebtn::pnum = 24;
    const bool packs = state.range(0) == 0;
    const bool built = packs ? e.open("Page_Rid", [&] { return e.packsBuilt(); })
                             : e.open("Level_Rid", [&] { return e.topicsBuilt(); });
    if (!built) return state.SkipWithError("the screen did not build");
    e.engine->step(1);
    engine::Input& input = e.engine->input();
    const engine::Vec2 size = e.ui->screenSize();
    engine::Vec2 finger{size.x / 2, size.y / 2};
    input.pointerMove(finger);
    input.pointerDown(finger);
    e.engine->step(kFrame);
    engine::RectTransform* content =
        packs ? e.engine->world().findObjectOfType<LevelPageControl>()->grid.get()
              : e.engine->world().findObjectOfType<GuanControl>()->gridrec.get();
    float lowest = content->anchoredPosition().y, highest = lowest;
    // Up and down across a third of the screen, 6 pixels a frame.
    float step = 6;
    for (auto _ : state) {
        if (finger.y > size.y * 0.66f || finger.y < size.y * 0.33f) step = -step;
        finger.y += step;
        input.pointerMove(finger);
        e.engine->step(kFrame);
        lowest = std::min(lowest, content->anchoredPosition().y);
        highest = std::max(highest, content->anchoredPosition().y);
    }
    state.counters["scrolled"] = highest - lowest;
    input.pointerUp(finger);
    e.engine->step(kFrame);
    state.SetLabel(packs ? "pack screen" : "level list");
}
BENCHMARK(BM_FrameWhileScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
