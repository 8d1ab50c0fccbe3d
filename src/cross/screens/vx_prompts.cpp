/*
 * Closes the two rate prompts by hiding them, not destroying them, so their static Instance
 * handles stay usable.
 */
#include "cross/screens/vx_prompts.h"

#include "cross/model/vx_share_class.h"
#include "engine/core/object.h"
#include "frame/dialogs/vx_dialog_manager.h"

void vx_rate::guanbtn() {
    IsShowing = false;
    object().setActive(false);
    vx_ShareClass::OnDialogDimiss();
}

// Unlike guanbtn, this also clears the dialog manager's showing flag itself.
void vx_LikeAppDialog::Close() {
    IsShowing = false;
    vx_ShareClass::OnDialogDimiss();
    object().setActive(false);
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
}
