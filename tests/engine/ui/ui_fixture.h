/*
 * Sets up a UI scene for tests without a window: constructing a UiWorld starts an engine, attaches
 * a UI system and creates the canvas that other objects hang from. make() then turns a Placement
 * into a positioned object, under the canvas when the parent is null. Tests drive the scene
 * through the harness and read the results from the components. UiTest joins this world to a test
 * fixture, while a plain UiWorld can be created inside a loop for a fresh scene per case.
 */
#pragma once
// A headless engine with its UI system and one root canvas at the reference resolution, and a
// helper that makes a rectangle in one call.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "harness.h"

namespace uitest {

struct Placement {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
};

class UiWorld {
public:
    UiWorld() {
        canvas = ui.world().createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        scaler = canvas->addComponent<engine::CanvasScaler>();
        scaler->setMatchWidthOrHeight(1);
    }

    engine::RectTransform& make(const std::string& name, engine::Object* parent,
                                const Placement& p = {}) {
        engine::Object* o = engine::createUiObject(ui.world(), name, parent ? parent : canvas);
        auto& rt = engine::RectTransform::of(*o);
        rt.setAnchors(p.anchorMin, p.anchorMax);
        rt.setPivot(p.pivot);
        rt.setAnchoredPosition(p.position);
        rt.setSizeDelta(p.size);
        return rt;
    }

    void setScreen(engine::Vec2 pixels) {
        h.input().setScreenSize(pixels);
        // Laying out at once lets callers read the new rectangles without running a frame.
        ui.layout();
    }

    enginetest::Harness h;
    // Must stay below h, whose engine it is built on, so that it is also destroyed first.
    engine::Ui ui{h.engine()};
    engine::Object* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

class UiTest : public ::testing::Test, public UiWorld {};

inline void expectNear(engine::Vec2 a, engine::Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

inline void expectNear(engine::Vec3 a, engine::Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace uitest
