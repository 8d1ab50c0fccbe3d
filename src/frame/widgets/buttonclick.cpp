/*
 * Swaps a touch object between its normal and pressed looks: an active mask (with `z` set) or a
 * tutorial (with `e` clear) drops a press, while a release is never filtered.
 */
#include "frame/widgets/buttonclick.h"

#include "frame/state/share_class.h"

void ButtonclickBase::onMouseDown() {
    engine::Object* m = mask();
    if (m && m->activeInHierarchy() && z) return;
    if (tutorialUp() && !e) return;
    if (ying) ying->setActive(true);
    if (normal && !keepNormal()) normal->setActive(false);
}

void ButtonclickBase::onMouseUp() {
    if (ying) ying->setActive(false);
    if (normal) normal->setActive(true);
}

engine::Object* Buttonclick::mask() const {
    return ShareClass::zhepanl.get();
}

bool Buttonclick::tutorialUp() const {
    return ShareClass::Epanlf;
}
