/*
 * Shows two tutorials that raise the shared Epanlf flag while open and lower it on closing. Both
 * closing paths guard against repeats, run the base Close() and end in finish(), which destroys
 * the object before reporting the dismissal.
 */
#include "cross/screens/vx_tutorial_dialogs.h"

#include "cross/model/vx_share_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace {

// Takes the dialog away and runs its dismiss action once.
void finish(quillMoor::UI::dialog::vx_Dialog& dialog, std::function<void()>& onDimiss) {
    vx_ShareClass::Epanlf = false;
    // The action is a member of the dialog being destroyed, so it is moved to a local first. It
    // runs last, when the flag is already down and it may open something else.
    std::function<void()> done = std::move(onDimiss);
    onDimiss = nullptr;
    dialog.world().destroy(&dialog.object());
    if (done) done();
}

}  // namespace

void vx_WordDefinationTutorialDialog::Show(std::function<void()> onDimiss) {
    _onDimiss = std::move(onDimiss);
    vx_ShareClass::Epanlf = true;
    vx_Dialog::Show();
    object().setActive(true);
}

void vx_WordDefinationTutorialDialog::Close() {
    if (_closed) return;
    _closed = true;
    vx_Dialog::Close();
    finish(*this, _onDimiss);
}

void vx_FlyBonusTutorialDialog::Show(std::function<void()> onDimiss, engine::Vec2 showAreaSize,
                                     engine::Vec2 showAreaWorldPosition) {
    _onDimiss = std::move(onDimiss);
    vx_ShareClass::Epanlf = true;
    vx_Dialog::Show();
    object().setActive(true);
    // With no frame object the tutorial still opens, just without the highlight.
    if (engine::Object* area = showArea.get()) {
        engine::RectTransform::of(*area).setSizeDelta(showAreaSize);
        area->setPosition({showAreaWorldPosition.x, showAreaWorldPosition.y, 0});
    }
}

void vx_FlyBonusTutorialDialog::Close() {
    if (_closed) return;
    _closed = true;
    vx_Dialog::Close();
    finish(*this, _onDimiss);
}
