#pragma once
// What every Cross template dialog of the level screen does on the way out: the click, its place
// on the dialog manager's list and the shared dim background given back, the body scaled out,
// then the dialog's object destroyed.

#include "engine/core/object.h"
#include "frame/dialogs/vx_dialog.h"

namespace cross::screens {

void playClick();
// `body` is what scales out; the dialog's own object when none.
void closeAndDestroy(quillMoor::UI::dialog::vx_Dialog& dialog, engine::Object* body);

}  // namespace cross::screens
