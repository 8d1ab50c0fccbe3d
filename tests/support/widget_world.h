/*
 * Sets up the world that widget tests build their objects in. The members' initialisers bring up
 * the harness with its UI, and the constructor body then adds the canvas, which make() uses as the
 * parent when none is given. Tests step time by whole frames.
 */
#pragma once
// A headless engine with its UI and one root canvas, the frame's statics fresh, and the widgets'
// small text tables as resources.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame_state_reset.h"
#include "harness.h"

namespace widgettest {

inline enginetest::HarnessOptions widgetFixtures() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::fixturesDir() / "resources" / "frame" / "widgets";
    return options;
}

struct WidgetWorld {
    WidgetWorld() {
        canvas = world().createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        scaler = canvas->addComponent<engine::CanvasScaler>();
        scaler->setMatchWidthOrHeight(1);
    }

    engine::World& world() { return h.world(); }

    engine::Object* make(const std::string& name, engine::Object* parent = nullptr,
                         engine::Vec2 size = {100, 100}) {
        engine::Object* o = engine::createUiObject(world(), name, parent ? parent : canvas);
        engine::RectTransform::of(*o).setSizeDelta(size);
        return o;
    }

    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) h.frame();
    }

    // First, so it is constructed before the harness and destroyed after it.
    FrameStateGuard guard;
    enginetest::Harness h{withUi(widgetFixtures())};
    // Bound once to the UI of this harness; h.restart() makes a new UI that this reference would
    // not follow.
    engine::Ui& ui = h.ui();
    engine::Object* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

}  // namespace widgettest
