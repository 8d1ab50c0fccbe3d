#pragma once
// The Cross play button's rings: each ring jumps to full size and shrinks back while it fades,
// the second 0.6 s after the first, every 3 s while the button is enabled.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

class vx_PlayBtnAnimatioController final : public engine::Component {
    ENGINE_COMPONENT("vx_PlayBtnAnimatioController", "vx_PlayBtnAnimatioController")
public:
    engine::Handle<engine::Image> img1, img2;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine rings();
    void ring(engine::Image& image, engine::Vec3 sceneScale, int alpha);
    engine::Vec3 scale1_{1, 1, 1}, scale2_{1, 1, 1};
};
