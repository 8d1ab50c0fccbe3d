#pragma once
// Fits the canvas to tall phones: on screens at most half as wide as high the canvas scaler
// matches mostly the width, on others the height; the background's size is kept for the scenes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

class GameMatch final : public engine::Component {
    ENGINE_COMPONENT("GameMatch", "GameMatch")
public:
    engine::Handle<engine::Image> bj;
    static inline engine::Vec2 canvasSize;

    // 0.25 when width / height is at most 0.5, else 1.
    static float MatchFor(engine::Vec2 screen);

protected:
    void awake() override;
};
