#include "frame/widgets/canvas_match.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

float CanvasMatch::MatchFor(engine::Vec2 screen) {
    // 1080 x 1920 is exactly 0.5625 and matches the width; the ratio is taken in floating point.
    return screen.y > 0 && screen.x / screen.y <= kNarrowestRatio ? 0.f : 1.f;
}

void CanvasMatch::awake() {
    auto* scaler = getComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::log::warning("CanvasMatch: '" + object().name() + "' has no canvas scaler");
        return;
    }
    if (engine::Engine* e = engine::Engine::current())
        scaler->setMatchWidthOrHeight(MatchFor(e->input().screenSize()));
}
