#pragma once
// Fits a canvas to the screen's shape: narrow screens (9:16 or narrower) match the width, wider
// ones the height, so the layout's 1080 x 1920 always fits. It also keeps the start-up canvas's
// size for the Connect screens that place things by it.

#include "engine/core/component.h"
#include "engine/core/math.h"

class CanvasMatch : public engine::Component {
    ENGINE_COMPONENT("CanvasMatch", "CanvasMatch")

public:
    static constexpr float kNarrowestRatio = 9.f / 16.f;

    // Width and height of the start-up scene's "Canvas" rectangle (written by the start-up).
    static inline engine::Vec2 canvasSize{};

    // 0 (match the width) when width / height is at most 9:16, else 1 (match the height).
    static float MatchFor(engine::Vec2 screen);

protected:
    void awake() override;
};
