/*
 * Presents the coin offer and runs its buy action at most once, after the dialog has closed.
 */
#include "cross/screens/vx_sale_dialogs.h"

#include "cross/model/vx_share_class.h"
#include "cross/screens/dialog_close.h"
#include "engine/core/object.h"
#include "frame/dialogs/vx_animation_util.h"

void vx_SaleDialog::Show(std::function<void()> buyAction) {
    _buyAction = std::move(buyAction);
    cross::screens::playClick();
    vx_Dialog::Show();
    object().setActive(true);
    vx_ShareClass::OnDialogShow();
    vx_AnimationUtil::GetDialogShowingAnimation(content ? *content : object());
    // A dialog already registered keeps its place.
    if (!showing) showing = this;
    // Reset on each opening, so a caller that wants the flag must set it after Show() returns.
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
    if (showing.get() == this) showing = nullptr;
    cross::screens::closeAndDestroy(*this, content.get());
}
