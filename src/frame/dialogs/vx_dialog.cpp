/*
 * Logs both calls and, on Close, has the manager drop this dialog from its list; the object itself
 * is neither hidden nor destroyed here.
 */
#include "frame/dialogs/vx_dialog.h"

#include <string>

#include "engine/core/log.h"
#include "frame/dialogs/vx_dialog_manager.h"

namespace quillMoor::UI::dialog {

void vx_Dialog::Close() {
    engine::log::info(std::string(fullTypeName()) + "close");
    if (vx_DialogManager* manager = vx_DialogManager::Instance()) manager->OnDialogDimiss(this);
}

void vx_Dialog::Show() {
    engine::log::info(std::string(fullTypeName()) + "Show");
}

}  // namespace quillMoor::UI::dialog
