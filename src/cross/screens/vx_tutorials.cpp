/*
 * Shows and dismisses the level screen's tutorials and keeps the shared input state in step with
 * them. The guide and the hint tutorial use the dialog background and dialogIsShow; the super-hint
 * tutorial uses Epanlf instead.
 */
#include "cross/screens/vx_tutorials.h"

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_dialog_manager.h"

using quillMoor::UI::dialog::vx_DialogManager;

void vx_GameHelper::Helpbtn() {
    currentHelper = this;
    if (engine::Object* background = vx_ShareClass::dialogBackground()) {
        background->setActive(true);
        object().setParent(background, false);
    }
    vx_DialogManager::dialogIsShow = true;
    object().setActive(true);
    // Starts at one percent of full size so that the tween below has something to grow from.
    object().setLocalScale({0.01f, 0.01f, 0.01f});
    engine::tweenScale(engine::Engine::current()->tweens(), object(), DialogManager::ratio, 0.3f)
        .setEase(engine::Ease::OutBack);
}

void vx_GameHelper::skip() {
    // The guide stops being the current one as soon as it starts shrinking, but dialogIsShow stays
    // true until the tween completes.
    if (currentHelper.get() == this) currentHelper = nullptr;
    // The callback runs later, so it holds a handle and checks it in case the object has gone by
    // then.
    engine::Handle<engine::Object> self(&object());
    engine::tweenScale(engine::Engine::current()->tweens(), object(), 0.01f, 0.3f)
        .onComplete([self] {
            if (engine::Object* background = vx_ShareClass::dialogBackground())
                background->setActive(false);
            vx_DialogManager::dialogIsShow = false;
            if (engine::Object* o = self.get()) o->world().destroy(o);
        });
}

void vx_HintTutorial::startYd() {
    IsShowing = true;
    // Recorded on opening rather than on dismissal.
    if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance())
        data->SetHintTutorialShowed();
    object().setActive(true);
    if (engine::Object* background = vx_ShareClass::dialogBackground()) background->setActive(true);
    vx_DialogManager::dialogIsShow = true;
}

void vx_HintTutorial::backbtn() {
    object().setActive(false);
    if (engine::Object* background = vx_ShareClass::dialogBackground())
        background->setActive(false);
    vx_DialogManager::dialogIsShow = false;
    IsShowing = false;
}

void vx_SuperHintTutorial::ShowTutorial() {
    if (mIsShowed) return;
    vx_ShareClass::Epanlf = true;
    object().setActive(true);
    mIsShowed = true;
}

void vx_SuperHintTutorial::HideTutorial() {
    // Without this check, hiding a tutorial that is not up would clear an Epanlf flag raised by
    // another dialog.
    if (!mIsShowed) return;
    vx_ShareClass::Epanlf = false;
    object().setActive(false);
    mIsShowed = false;
}
