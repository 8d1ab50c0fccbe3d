#pragma once
// The curved flight of a copied coin, leaf or hint icon: from where the copy starts to `end` along
// a quadratic curve in 0.5 s, optionally growing to a target height, then the copy is gone.

#include "engine/core/component.h"
#include "engine/core/math.h"

class ArcMove final : public engine::Component {
    ENGINE_COMPONENT("ArcMove", "ArcMove")
public:
    // Where the flight begins, taken when the copy starts.
    engine::Vec3 startPoint, end;
    // The height the copy grows to when `isbig` is set.
    float size = 0;
    float scal = 1;
    bool isbig = false;
    float time = 0;
    engine::Vec3 p;

    // The quadratic Bezier point between a, control and b at t.
    static engine::Vec3 Bezier(engine::Vec3 a, engine::Vec3 control, engine::Vec3 b, float t);

protected:
    void start() override;
    void update() override;
    void onDisable() override;
};
