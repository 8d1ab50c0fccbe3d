/*
 * Sets the canvas scaler's match from the screen's shape on waking, then publishes the size of
 * `bj` in a static.
 */
#include "frame/widgets/game_match.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

float GameMatch::MatchFor(engine::Vec2 screen) {
    // 1080 x 2400 is 0.45 and gives 0.25; 1080 x 1920 is 0.5625 and gives 1, as does a zero
    // height.
    return screen.y > 0 && screen.x / screen.y <= 0.5f ? 0.25f : 1.f;
}

void GameMatch::awake() {
    if (auto* scaler = getComponent<engine::CanvasScaler>())
        scaler->setMatchWidthOrHeight(MatchFor(engine::Engine::current()->input().screenSize()));
    else
        engine::log::warning("GameMatch: no canvas scaler on " + object().path());
    if (!bj) return;
    canvasSize = bj->rectTransform().size();
    engine::log::info(engine::culture::format("canvasSize.x:{0}", canvasSize.x));
}
