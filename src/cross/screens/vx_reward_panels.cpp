/*
 * Opens and hides the coin shop, removes the free-coins panel and refreshes the video button. The
 * shop object is reused, while the panel is destroyed on leaving.
 */
#include "cross/screens/vx_reward_panels.h"

#include "cross/model/vx_share_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "services/ad.h"

void vx_Freepanl::backbtn() {
    if (single.get() == this) single = nullptr;
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
    vx_ShareClass::OnDialogDimiss();
    world().destroy(&object());
}

// Without an AD instance the button is hidden, as when no video is loaded.
void quillMoor::UI::vx_UIRewardVideo::RefreshButton() {
    AD* ad = AD::ad.get();
    object().setActive(ad && ad->isRewardAdLoaded());
}

void vx_BillingDialog::Show(bool onTop) {
    // Sibling indexes start at 0, so among four children the last place is 3.
    if (onTop && object().parent())
        object().setSiblingIndex(static_cast<int>(object().parent()->childCount()) - 1);
    object().setActive(true);
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = true;
}

void vx_BillingDialog::back() {
    object().setActive(false);
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
    if (vx_BillingModel* model = vx_BillingModel::Instance()) model->OnBillingClose();
}

void vx_BillingModel::OnBillingClose() {
    vx_ShareClass::OnDialogDimiss();
}
