/*
 * Two images are animated by one endless coroutine started on enable. awake() has to store their
 * scene scales first, because every ring tweens back to the stored scale.
 */
#include "frame/widgets/vx_play_btn_animatio_controller.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

void vx_PlayBtnAnimatioController::awake() {
    if (img1) scale1_ = img1->object().localScale();
    if (img2) scale2_ = img2->object().localScale();
}

void vx_PlayBtnAnimatioController::onEnable() {
    startRoutine(rings());
}

void vx_PlayBtnAnimatioController::onDisable() {
    for (engine::Image* image : {img1.get(), img2.get()}) {
        if (!image) continue;
        // The scale tween is killed by the object and the fade by the image, as ring() hands them
        // to the tweens.
        tweens().kill(&image->object());
        tweens().kill(image);
    }
}

void vx_PlayBtnAnimatioController::ring(engine::Image& image, engine::Vec3 sceneScale, int alpha) {
    image.object().setLocalScale({1, 1, 1});
    engine::tweenScale(tweens(), image.object(), sceneScale, 3.f);
    image.setColor(engine::Color::bytes(255, 255, 255, alpha));
    engine::tweenAlpha(tweens(), image, 0, 3.f);
}

engine::Routine vx_PlayBtnAnimatioController::rings() {
    for (;;) {
        if (img1) ring(*img1, scale1_, 150);
        co_await engine::seconds(0.6f);
        if (img2) ring(*img2, scale2_, 200);
        // 0.6 s and 2.4 s add up to the 3 s of the tweens, so a ring has finished before it
        // restarts.
        co_await engine::seconds(2.4f);
    }
}
