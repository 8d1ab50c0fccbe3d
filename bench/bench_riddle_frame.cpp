// One frame of the Riddle level screen on its largest board while the player holds a trace:
// input, the blocks' touch handling, the controller, tweens and layout, headless.

#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "riddle/ablock.h"
#include "riddle/game_control.h"
#include "riddle/scenes/riddle_scenes.h"
#include "screen_engine.h"

namespace {

using benchscreen::kFrame;

struct RiddleEngine : benchscreen::ScreenEngine {
    RiddleEngine() : ScreenEngine("bench_riddle_frame_data") {
        if (!engine) return;
        riddle::scenes::registerRiddleScenes(engine->world());
        engine->prefs().setInt(GameControl::kTutorialKey, 1);
    }

    // Opens the level and waits until its board takes traces.
    bool open(int level) {
        riddle::scenes::openLevelScreen(level);
        for (int i = 0; i < 600; ++i) {
            engine->step(kFrame);
            const GameControl* control = GameControl::Instance.get();
            if (control && control->initFinish && Ablock::startflag) return true;
        }
        return false;
    }
    engine::Vec2 centreOf(int column, int row) {
        const GameControl* control = GameControl::Instance.get();
        const Ablock* block =
            control->keyobj[static_cast<std::size_t>(column + row * control->linex)].get();
        return ui->screenPointOf(block->object());
    }
};

// Argument: the theme (0 Space, with its starry sky, or 1 Ocean).
void BM_FrameWithTraceHeld(benchmark::State& state) {
    ShareClass::theme = static_cast<Theme>(state.range(0));
    RiddleEngine e;
    if (!e.engine) return state.SkipWithError("no engine on the app's resources");
    // The last pack's 6 x 6 board.
    if (!e.open(480)) return state.SkipWithError("the level screen did not build its board");
    engine::Input& input = e.engine->input();
    const engine::Vec2 held = e.centreOf(2, 2);
    input.pointerMove(e.centreOf(0, 0));
    input.pointerDown(e.centreOf(0, 0));
    e.engine->step(kFrame);
    input.pointerMove(e.centreOf(1, 1));
    e.engine->step(kFrame);
    input.pointerMove(held);
    e.engine->step(kFrame);
    e.engine->step(0.5f);
    if (Ablock::AblocKs.size() != 3) return state.SkipWithError("the trace did not take");
    float wiggle = 1;
    for (auto _ : state) {
        // The finger rests on the last block, trembling by a pixel as fingers do.
        wiggle = -wiggle;
        input.pointerMove({held.x + wiggle, held.y});
        e.engine->step(kFrame);
    }
    state.counters["traced"] = static_cast<double>(Ablock::AblocKs.size());
    input.pointerUp(held);
    e.engine->step(kFrame);
}
BENCHMARK(BM_FrameWithTraceHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
