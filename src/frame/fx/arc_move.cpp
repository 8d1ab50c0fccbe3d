/*
 * Flies its object along a curve to `end` and destroys it on arrival; start fixes the curve and
 * update advances along it.
 */
#include "frame/fx/arc_move.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"

engine::Vec3 ArcMove::Bezier(engine::Vec3 a, engine::Vec3 control, engine::Vec3 b, float t) {
    // At t = 0.5 this weighs a, control and b by 0.25, 0.5 and 0.25.
    return engine::lerp(engine::lerp(a, control, t), engine::lerp(control, b, t), t);
}

void ArcMove::start() {
    const float h = engine::RectTransform::of(object()).rect().height;
    startPoint = object().position();
    // The control point has the start's x and the end's y, so the flight sets off vertically and
    // arrives level.
    p = {startPoint.x, end.y, startPoint.z};
    // A copy without height keeps its scale rather than growing without bound.
    scal = h > 0 ? size / h : 1;
    if (isbig) {
        engine::Handle<engine::Object> self = &object();
        engine::tweenScale(engine::Engine::current()->tweens(), object(), scal, 0.5f)
            .onComplete([self] {
                if (self) self->setLocalScale({1, 1, 0});
            });
    }
}

void ArcMove::update() {
    // Doubling the delta covers 0 to 1 in half a second; the cap keeps a long frame from
    // overshooting `end`.
    time = std::min(time + 2 * world().time().deltaTime, 1.f);
    object().setPosition(Bezier(startPoint, p, end, time));
    if (time >= 1) world().destroy(&object());
}

void ArcMove::onDisable() {
    world().destroy(&object());
}
