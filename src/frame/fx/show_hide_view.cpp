/*
 * Passes each phase on through a callback: onEnable calls DoShow, which leads to AfterDoShow, and
 * Hide calls DoHide, which leads to AfterDoHide. An override of DoShow or DoHide has to run the
 * callback it is given, or the cycle stops there.
 */
#include "frame/fx/show_hide_view.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

void ShowHideView::Show() {
    object().setActive(true);
}

void ShowHideView::Hide() {
    DoHide([this] { AfterDoHide(); });
}

void ShowHideView::HideNow() {
    stopRoutine(_delayHide);
    _delayHide = {};
    Hide();
}

void ShowHideView::onEnable() {
    DoShow([this] { AfterDoShow(); });
}

void ShowHideView::DoShow(std::function<void()> afterDoShow) {
    if (afterDoShow) afterDoShow();
}

void ShowHideView::AfterDoShow() {
    if (autoHide) _delayHide = DelayInvoke(stayDuration, [this] { Hide(); });
}

void ShowHideView::HideDelay(float duration) {
    stayDuration = duration;
    stopRoutine(_delayHide);
    // The flag and the new duration stay set, so later shows also hide themselves after that time.
    autoHide = true;
    _delayHide = DelayInvoke(stayDuration, [this] { Hide(); });
}

void ShowHideView::DoHide(std::function<void()> afterDoHide) {
    if (afterDoHide) afterDoHide();
}

void ShowHideView::AfterDoHide() {
    object().setActive(false);
    if (onHide) onHide();
    if (destroyOnHide) world().destroy(&object());
}
