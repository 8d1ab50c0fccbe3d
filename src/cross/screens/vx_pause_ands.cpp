/*
 * Opens and closes the pause dialog and leads back to the home scene. Opentn and guan animate, and
 * guan holds back the hiding, the dim background and the manager's flag until its tween ends.
 * CloseAtOnce reaches the same end state in one step. Home leaves the level, or falls back to guan
 * when there is no home scene to load.
 */
#include "cross/screens/vx_pause_ands.h"

#include "cross/core/vx_game_controller.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"

namespace {

void click() {
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get())
        sound->playsound(frame::kClickSound);
}

}  // namespace

void vx_PauseAnds::Opentn() {
    IsShowing = true;
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    // A press during a running tween does not restart the animation or repeat the click.
    if (tweens.isTweening(&object())) return;
    click();
    if (engine::Object* background = vx_ShareClass::dialogBackground()) background->setActive(true);
    object().setActive(true);
    object().setLocalScale({0, 0, 0});
    vx_AnimationUtil::GetDialogShowingAnimation(object());
}

void vx_PauseAnds::guan() {
    click();
    IsShowing = false;
    engine::Handle<engine::Object> self(&object());
    vx_AnimationUtil::GetDialogDimissingAnimation(object()).onComplete([self] {
        if (engine::Object* o = self.get()) o->setActive(false);
        // Background and flag are shared with other dialogs, so they are released even if this
        // object is gone by then.
        if (engine::Object* background = vx_ShareClass::dialogBackground())
            background->setActive(false);
        quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
    });
}

void vx_PauseAnds::CloseAtOnce() {
    IsShowing = false;
    // Killed first, or a running tween would go on changing the scale set on the next line.
    engine::Engine::current()->tweens().kill(&object());
    object().setLocalScale({0, 0, 0});
    object().setActive(false);
    if (engine::Object* background = vx_ShareClass::dialogBackground())
        background->setActive(false);
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
}

void vx_PauseAnds::Home() {
    // Logged while the game controller is still there; loading another scene may take it away.
    if (vx_GameController* game = vx_GameController::gam.get()) game->LogStayGameTime();
    click();
    const std::string home = SceneLoader::FullName("Home_Cro");
    // Checked before leaving, so a missing home ends in a closed pause dialog and a level that can
    // go on. The check takes the full scene name, while LoadScene is given the short one.
    if (!world().hasScene(home)) {
        engine::log::error("vx_PauseAnds: the Cross home " + home +
                           " does not exist; the level stays open");
        guan();
        return;
    }
    SceneLoader::LoadScene("Home_Cro");
}
