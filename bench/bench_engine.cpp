// One headless frame of the engine (input, updates, routines, tweens and layout) with a busy
// scene: 2,000 plain objects with 500 running tweens and 200 routines; and a UI tree of 500, 2,000
// and 8,000 objects in nested layout groups, some of whose cells change size every frame, so the
// layout pass has work in every frame.
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"

namespace {

using namespace engine;

// Turns its object by one unit on every update, so 300 transforms change in each frame of the
// plain scene.
class Spinner : public Component {
    ENGINE_COMPONENT("Spinner", "bench.Spinner")

protected:
    void update() override { object().setLocalEulerZ(object().localEulerZ() + 1); }
};

// Has no behaviour of its own; it gives the 200 routines a component to be started on.
class Host : public Component {
    ENGINE_COMPONENT("Host", "bench.Host")
};

// Never returns: each round counts once, waits for the next frame and then for 0.05 s, about three
// steps of 1/60 s. The counter is written through a raw pointer, so it must outlive the last
// resumption.
Routine ticker(int* counter) {
    for (;;) {
        ++*counter;
        co_await nextFrame();
        co_await seconds(0.05f);
    }
}

void BM_EngineStep(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "wg-bench-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters in place, so it needs the string's
    // own writable buffer.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Declared outside the inner block because the engine is given its address and has to be gone
    // first.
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
            // Steps of three never pick an object twice, and the highest index is 499 * 3 + 1 =
            // 1498. Some picks are panels: i = 33 gives index 100, the first of the third group of
            // 50, so that panel's 49 children are carried along.
            Object& o = *all[static_cast<std::size_t>(i * 3 + 1)];
            tweenLocalMove(e.tweens(), o, {100, 50, 0}, 1.f).setLoops(-1, LoopType::Yoyo);
        }
        int ticks = 0;
        Host* host = all[7]->addComponent<Host>();
        for (int i = 0; i < 200; ++i) host->startRoutine(ticker(&ticks));
        // The first frame, with its one-time work, runs before the timing starts.
        e.step(1.f / 60);

        for (auto _ : state) e.step(1.f / 60);
        benchmark::DoNotOptimize(ticks);
        state.counters["objects"] = static_cast<double>(w.objectCount());
        state.counters["tweens"] = static_cast<double>(e.tweens().runningCount());
        state.counters["routines"] = static_cast<double>(w.scheduler().routineCount());
    }
    // The inner block has ended, so the engine is destroyed before its folders are deleted.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// A cell that breathes: its preferred width swings, so its row lays out again every frame.
class Breather : public Component {
    ENGINE_COMPONENT("Breather", "bench.Breather")

public:
    // Must be set before the first update, which uses it without a null check.
    LayoutElement* element = nullptr;

protected:
    void update() override {
        phase_ += 0.1f;
        // Swings between 60 and 100; at 0.1 a frame, a full swing takes about 63 frames.
        element->preferredWidth = 80 + 20 * std::sin(phase_);
        element->setDirty();
    }

private:
    // Takes a start phase from 0 to 6 out of the object's address, so the cells need not swing in
    // step. The phases can differ from run to run.
    float phase_ = static_cast<float>(reinterpret_cast<std::uintptr_t>(this) % 7);
};

// A list of rows, alternately horizontal layouts and grids, each of ten cells with an image and
// a label; one cell in twenty breathes, one in ten fades and one row in eight slides.
void buildUiTree(World& w, Tweens& tweens, std::size_t objects) {
    Object* canvas = createUiObject(w, "Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    Object* list = createUiObject(w, "List", canvas);
    RectTransform::of(*list).setSizeDelta({1000, 1800});
    list->addComponent<VerticalLayoutGroup>()->setSpacing(4);
    // A full row adds 21 objects: itself, ten cells and their ten labels. The count is checked
    // before a cell is made, and a cell brings its label with it, so the total can end one above
    // the target.
    for (int r = 0; w.objectCount() < objects; ++r) {
        Object* row = createUiObject(w, "Row" + std::to_string(r), list);
        if (r % 2 == 0) {
            auto* h = row->addComponent<HorizontalLayoutGroup>();
            h->setSpacing(2);
            h->setChildForceExpand(false, true);
        } else {
            auto* g = row->addComponent<GridLayoutGroup>();
            g->setCellSize({90, 40});
            g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            // Five columns put a full row's ten cells on two lines.
            g->setConstraintCount(5);
        }
        // Picks rows 3, 11, 19 and so on, which are odd and therefore grids.
        if (r % 8 == 3)
            tweenAnchoredPositionX(tweens, RectTransform::of(*row), 40, 1.f)
                .setLoops(-1, LoopType::Yoyo);
        for (int c = 0; c < 10 && w.objectCount() < objects; ++c) {
            Object* cell = createUiObject(w, "Cell" + std::to_string(c), row);
            Image* image = cell->addComponent<Image>();
            image->setColor(Color::bytes(40 + 20 * c, 90, 160));
            auto* element = cell->addComponent<LayoutElement>();
            element->preferredWidth = 90;
            element->preferredHeight = 40;
            // The remainder 7 of 20 needs an even r and c = 7, so breathing cells sit in
            // horizontal rows, where the preferred width counts, and not in grids, which set one
            // cell size.
            if ((r * 10 + c) % 20 == 7) cell->addComponent<Breather>()->element = element;
            if ((r * 10 + c) % 10 == 4)
                tweenAlpha(tweens, *image, 0.3f, 0.8f).setLoops(-1, LoopType::Yoyo);
            Object* label = createUiObject(w, "Label", cell);
            RectTransform& rt = RectTransform::of(*label);
            // Anchors at the cell's corners with no extra size make the label fill its cell and
            // follow its width.
            rt.setAnchors({0, 0}, {1, 1});
            rt.setSizeDelta({0, 0});
            Text* text = label->addComponent<Text>();
            text->setFontSize(24);
            text->setText(std::to_string(r * 10 + c));
        }
    }
}

void BM_EngineStepUiTree(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "wg-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return state.SkipWithError("no temporary folder");
    ManualClock clock;
    Paths paths{dir, dir, dir};
    {
        Engine e({paths, &clock});
        // Built on the engine and declared after it, so it is destroyed first.
        Ui ui(e);
        e.input().setScreenSize({540, 960});
        buildUiTree(e.world(), e.tweens(), static_cast<std::size_t>(state.range(0)));
        // Lays out the whole new tree untimed; the timed frames then carry only the recurring
        // work.
        e.step(1.f / 60);
        for (auto _ : state) e.step(1.f / 60);
        state.counters["objects"] = static_cast<double>(e.world().objectCount());
        state.counters["tweens"] = static_cast<double>(e.tweens().runningCount());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EngineStepUiTree)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
