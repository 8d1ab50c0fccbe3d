/*
 * Gives the level screen's dialogs one common exit. closeAndDestroy clicks, closes the dialog's
 * bookkeeping at once, and leaves the object alive until the scale-out tween completes.
 */
#include "cross/screens/dialog_close.h"

#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/sound/sound_clips.h"

namespace cross::screens {

void playClick() {
    if (vx_SoundManager* player = vx_SoundManager::Instance.get())
        player->playsound(frame::kClickSound);
}

void closeAndDestroy(quillMoor::UI::dialog::vx_Dialog& dialog, engine::Object* body) {
    playClick();
    // The qualified name calls the base Close directly, so an override in a derived dialog is not
    // entered again from here.
    dialog.quillMoor::UI::dialog::vx_Dialog::Close();
    vx_ShareClass::OnDialogDimiss();
    // The tween may finish after the object is gone; the handle then reads as none and nothing is
    // destroyed twice.
    engine::Handle<engine::Object> self(&dialog.object());
    vx_AnimationUtil::GetDialogDimissingAnimation(body ? *body : dialog.object())
        .onComplete([self] {
            if (engine::Object* o = self.get()) o->world().destroy(o);
        });
}

}  // namespace cross::screens
