#include "cross/screens/vx_sale_dialogs.h"

#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/sound/sound_clips.h"

namespace {

void clickSound() {
    if (vx_SoundManager* player = vx_SoundManager::Instance.get())
        player->playsound(frame::kClickSound);
}

}  // namespace

void vx_SaleDialog::Show(std::function<void()> buyAction) {
    _buyAction = std::move(buyAction);
    clickSound();
    vx_Dialog::Show();
    object().setActive(true);
    vx_ShareClass::OnDialogShow();
    vx_AnimationUtil::GetDialogShowingAnimation(content ? *content : object());
    if (!showing) showing = this;
    isAutoPopup = false;
}

void vx_SaleDialog::OnBuyClick() {
    if (_closed) return;
    std::function<void()> buy = std::move(_buyAction);
    Close();
    if (buy) buy();
}

void vx_SaleDialog::Close() {
    if (_closed) return;
    _closed = true;
    clickSound();
    vx_Dialog::Close();
    vx_ShareClass::OnDialogDimiss();
    if (showing.get() == this) showing = nullptr;
    engine::Handle<engine::Object> self(&object());
    vx_AnimationUtil::GetDialogDimissingAnimation(content ? *content : object()).onComplete([self] {
        if (engine::Object* o = self.get()) o->world().destroy(o);
    });
}
