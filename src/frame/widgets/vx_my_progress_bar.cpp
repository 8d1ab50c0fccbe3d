/*
 * Switches its object on or off together with one rotation tween that is keyed by that object.
 */
#include "frame/widgets/vx_my_progress_bar.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

namespace quillMoor::UI::common {

void vx_MyProgressBar::SetProgressState(bool enable) {
    object().setActive(enable);
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    if (enable) {
        engine::tweenLocalRotate(tweens, object(), -360, 3, engine::RotateMode::FastBeyond360)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Restart);
    } else {
        // A loop count of -1 never runs out, so the turn has to be killed by its target.
        tweens.kill(&object());
    }
}

}  // namespace quillMoor::UI::common
