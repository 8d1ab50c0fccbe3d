// The UI layout pass against its budget: with nothing changed, 300 widgets and 100 labels lay out
// in at most 0.05 ms. The other cases show what a change costs (one moved widget, the whole tree
// after the screen changes size) and what the frame's draw list costs.

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace {

namespace fs = std::filesystem;

// A screen like the games': a header, a grid of 100 cells (image, frame, badge) and 100 labels.
class Scene {
public:
    // The process id in the folder name keeps two runs at once apart. The layout pass at the end
    // means that a benchmark's first timed pass starts from a tree already laid out.
    Scene() : dir_(fs::temp_directory_path() / ("wg-bench-ui-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        engine::Paths paths{dir_, dir_ / "package", dir_};
        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{paths, nullptr});
        ui_ = std::make_unique<engine::Ui>(*engine_);
        build();
        ui_->layout();
    }
    ~Scene() {
        // The UI was built on a reference to the engine, so it goes first. Both are reset by hand
        // because members are otherwise destroyed only after this body, which would delete the
        // folder under a live engine.
        ui_.reset();
        engine_.reset();
        fs::remove_all(dir_);
    }

    engine::Ui& ui() { return *ui_; }
    engine::Input& input() { return engine_->input(); }
    engine::RectTransform& moving() { return *moving_; }

private:
    engine::RectTransform& rect(const std::string& name, engine::Object* parent) {
        return engine::RectTransform::of(*engine::createUiObject(engine_->world(), name, parent));
    }

    void build() {
        auto& w = engine_->world();
        engine::Object* canvas = w.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(1);

        auto& header = rect("Header", canvas);
        // Anchored to both ends of the top edge, the header takes its parent's width (size delta
        // 0) and hangs 200 down from its top pivot.
        header.setAnchors({0, 1}, {1, 1});
        header.setPivot({0.5f, 1});
        header.setSizeDelta({0, 200});
        header.object().addComponent<engine::Image>();

        auto& board = rect("Board", canvas);
        // Ten cells of 95 and nine gaps of 5 take 995, so a row fits the board's 1000.
        board.setSizeDelta({1000, 1000});
        auto* grid = board.object().addComponent<engine::GridLayoutGroup>();
        grid->setCellSize({95, 95});
        grid->setSpacing({5, 5});
        grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(10);
        // Each pass adds three images and one label, which gives the 300 widgets and 100 labels of
        // the budget; the header and board come on top.
        for (int i = 0; i < 100; ++i) {
            auto& cell = rect("Cell" + std::to_string(i), &board.object());
            cell.object().addComponent<engine::Image>();
            auto& frame = rect("Frame", &cell.object());
            frame.setAnchors({0, 0}, {1, 1});
            // With stretched anchors the size delta is relative to the parent: a 95 cell gives an
            // 87 frame.
            frame.setSizeDelta({-8, -8});
            frame.object().addComponent<engine::Image>()->setType(engine::Image::Type::Sliced);
            auto& badge = rect("Badge", &cell.object());
            badge.setAnchors({1, 1}, {1, 1});
            badge.setSizeDelta({30, 30});
            badge.object().addComponent<engine::Image>();
            auto& label = rect("Label", &cell.object());
            label.setAnchors({0, 0}, {1, 1});
            auto* text = label.object().addComponent<engine::Text>();
            // The letters start again after Z: cell 26 shows A, and cell 50 shows Y.
            text->setText(std::string(1, char('A' + i % 26)));
            text->setFontSize(60);
            text->setAlignment(engine::TextAnchor::MiddleCenter);
            // The badge hangs under a cell, not directly under the grid, so the benchmark can move
            // it without touching a grid child.
            if (i == 50) moving_ = &badge;
        }
    }

    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Ui> ui_;
    // Not owned; null until build() reaches cell 50, so moving() relies on the constructor having
    // run it.
    engine::RectTransform* moving_ = nullptr;
};

void BM_LayoutNothingChanged(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.ui().layout();
}
BENCHMARK(BM_LayoutNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_LayoutOneWidgetMoved(benchmark::State& state) {
    Scene scene;
    float x = 0;
    for (auto _ : state) {
        // x runs from 0 to 11 and starts again (10 gives 11, 11 gives 0), so it differs from the
        // previous pass every time and the layout has a real change to handle.
        x = x > 10 ? 0 : x + 1;
        scene.moving().setAnchoredPosition({x, 0});
        scene.ui().layout();
    }
}
BENCHMARK(BM_LayoutOneWidgetMoved)->Unit(benchmark::kMicrosecond);

void BM_LayoutAfterResize(benchmark::State& state) {
    Scene scene;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        // Only the height alternates, 2400 then 1920, so no pass repeats the size of the one
        // before.
        scene.input().setScreenSize(wide ? engine::Vec2{1080, 2400} : engine::Vec2{1080, 1920});
        scene.ui().layout();
    }
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMicrosecond);

// What the renderer asks for each frame: every command of the unchanged scene.
void BM_DrawListUnchanged(benchmark::State& state) {
    Scene scene;
    // Declared outside the loop, so the same list object serves every pass.
    engine::DrawList list;
    for (auto _ : state) {
        scene.ui().buildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_DrawListUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
