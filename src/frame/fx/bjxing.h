#pragma once
// One drifting background star: every 20 s it jumps to a random place and drifts at a random
// speed while it brightens and grows and then fades and shrinks back (`vx_Bjxing` is the Cross
// scenes' name for the same thing).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class Bjxing : public engine::Component {
    ENGINE_COMPONENT("Bjxing", "Bjxing")
public:
    static constexpr float kCycle = 20;
    engine::Vec2 speed;
    engine::Handle<engine::RectTransform> rt;
    engine::Handle<engine::Image> im;

    // A drawn speed made brisk enough to see: |x| at least 2, |y| at least 5, keeping the sign.
    static engine::Vec2 SpeedFloor(engine::Vec2 drawn);

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine drift();
};

class vx_Bjxing final : public Bjxing {
    ENGINE_COMPONENT("vx_Bjxing", "vx_Bjxing")
};
