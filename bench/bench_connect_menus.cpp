// The Connect chapter screen and the way from the home into a level, headless: building
// "Page_Con" with every English chapter (99 chapters in 26 groups), one frame while a finger
// drags its list, and the wall time from Play on the home screen to the first frame on which the
// level's wheel takes a touch, its fly-in tween landed at once.

#include <benchmark/benchmark.h>

#include "connect/home_con.h"
#include "connect/page_con.h"
#include "connect/slot.h"
#include "connect_bench_screen.h"
#include "engine/core/object.h"
#include "engine/io/dates.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"

namespace {

using connectbench::ConnectEngine;
using connectbench::kFrame;

// Loads the scene and steps until its controller has started: the scene's whole build.
bool build(ConnectEngine& e, const std::string& scene) {
    SceneLoader::LoadScene(scene);
    for (int i = 0; i < 10; ++i) {
        e.engine->step(kFrame);
        if (e.engine->world().sceneName() == SceneLoader::FullName(scene) && i > 0) return true;
    }
    return false;
}

// Argument: the theme (0 Space, 1 Ocean).
void BM_BuildChapterScreen(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    ConnectEngine e("bench_connect_chapters");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    // Half-way through: finished, current and later chapters all drawn.
    e.engine->prefs().setInt(ShareClass::FINISHNUM(), 1200);
    // The pictures are drawn on first use, once per run.
    if (!build(e, "Page_Con")) return state.SkipWithError("the chapter screen did not load");
    // Each build starts from an empty scene, so taking the last list down is not counted.
    e.engine->world().registerScene("Empty", [](engine::World& w) { w.createObject("Empty"); });
    for (auto _ : state) {
        state.PauseTiming();
        e.engine->world().loadScene("Empty");
        e.engine->step(kFrame);
        state.ResumeTiming();
        if (!build(e, "Page_Con")) return state.SkipWithError("the chapter screen did not load");
    }
    state.counters["entries"] =
        static_cast<double>(e.engine->world().findObjectsOfType<pagelevel>(true).size());
    state.counters["objects"] = static_cast<double>(e.engine->world().objectCount());
}
BENCHMARK(BM_BuildChapterScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChapterScreenFrameWhileDragged(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    ConnectEngine e("bench_connect_chapters_drag");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    e.engine->prefs().setInt(ShareClass::FINISHNUM(), 1200);
    if (!build(e, "Page_Con")) return state.SkipWithError("the chapter screen did not load");
    e.engine->step(1);
    engine::Input& input = e.engine->input();
    engine::Vec2 finger{270, 300};
    input.pointerMove(finger);
    input.pointerDown(finger);
    e.engine->step(kFrame);
    float step = 6;
    int frames = 0;
    for (auto _ : state) {
        // Up and down the list, a few pixels a frame, as a thumb browses.
        if (++frames % 60 == 0) step = -step;
        finger.y += step;
        input.pointerMove(finger);
        e.engine->step(kFrame);
    }
    input.pointerUp(finger);
}
BENCHMARK(BM_ChapterScreenFrameWhileDragged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HomePlayToLevelReady(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    ConnectEngine e("bench_connect_home_play");
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    e.engine->prefs().setInt(ShareClass::FINISHNUM(), connectbench::largestLevel());
    e.engine->prefs().setInt(ShareClass::NOWL(), connectbench::largestLevel());
    e.engine->prefs().setString(Daily::kDateKey,
                                engine::culture::shortDate(e.engine->world().clock().nowLocal()));
    engine::Tweens& tweens = e.engine->tweens();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!build(e, "Home_Con")) return state.SkipWithError("the home did not load");
        // The level scene loads in the background while the player looks at the home.
        e.engine->step(0.5f);
        space_Startcontrol* home = e.engine->world().findObjectOfType<space_Startcontrol>();
        if (!home) return state.SkipWithError("no home controller");
        state.ResumeTiming();
        home->play();
        frames = 0;
        for (;;) {
            e.engine->step(kFrame);
            ++frames;
            space_GameControl* game = space_GameControl::Instance.get();
            if (game && game->built) {
                // The wheel's fly-in is the Part's tween: it lands at once here.
                if (engine::Object* wheel = e.engine->world().find("Canvas/Wheel"))
                    tweens.complete(wheel);
                if (!game->keylist.empty()) break;
            }
            if (frames > 600) return state.SkipWithError("the level never took a touch");
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HomePlayToLevelReady)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
