/*
 * Moves its object to the finger and plays `lizi` while a single touch drags. An active `zhepanl`,
 * or any touch count but one, skips the frame entirely.
 */
#include "frame/widgets/vx_fingermove.h"

#include "engine/engine.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui.h"

void vx_fingermove::update() {
    if (zhepanl && zhepanl->activeInHierarchy()) return;
    engine::Input& input = engine::Engine::current()->input();
    if (input.touchCount() != 1) return;
    const engine::Touch touch = input.touch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: follow(touch.position); break;
        case engine::TouchPhase::Moved:
            // Starts the effect on the first movement, not on the touch itself; the flag keeps
            // later moves of the same drag from calling play again.
            if (!isplay) {
                isplay = true;
                if (lizi) lizi->play();
            }
            follow(touch.position);
            break;
        case engine::TouchPhase::Ended:
            isplay = false;
            if (lizi) lizi->stop();
            break;
        default: break;
    }
}

void vx_fingermove::follow(engine::Vec2 screen) {
    engine::Ui* ui = engine::Ui::of(world());
    const engine::Camera camera = ui ? ui->camera() : engine::Camera{};
    position = camera.screenToWorld(screen, engine::Camera::kDepth);
    object().setPosition(position);
}
