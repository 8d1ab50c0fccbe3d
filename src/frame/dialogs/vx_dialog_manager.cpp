/*
 * Makes Cross dialogs from themed templates and keeps the list of open ones. GetDialog calls
 * instantiate and then adopt, which appends to Dialogs; vx_Dialog::Close comes back through
 * OnDialogDimiss, which takes the entry off again.
 */
#include "frame/dialogs/vx_dialog_manager.h"

#include <algorithm>
#include <exception>

#include "engine/ui/rect_transform.h"
#include "frame/state/share_class.h"

namespace quillMoor::UI::dialog {

engine::Object* vx_DialogManager::instantiate(std::string_view typeName) {
    // The theme is part of the key, so a theme change leads to a fresh lookup: theme 1 gives
    // "vx_SaleDialog_1".
    const std::string key =
        std::string(typeName) + "_" + std::to_string(static_cast<int>(ShareClass::theme));
    engine::log::info("key" + key);
    const std::string path = "Prefabs/" + key;
    auto cached = templates_.find(key);
    if (cached == templates_.end()) {
        engine::log::info("s" + std::string(typeName));
        cached = templates_.emplace(key, world().hasTemplate(path)).first;
    }
    // A false entry stays cached, so each later request logs the error again without asking the
    // world.
    if (!cached->second) {
        engine::log::error("GetDialog: no dialog template at " + path);
        return nullptr;
    }
    engine::Object* canvas = world().find("UICanvas");
    if (!canvas) {
        engine::log::error("GetDialog: no UICanvas in the scene for " + path);
        return nullptr;
    }
    // A throw while building becomes a logged null, which GetDialog passes on to its caller.
    try {
        return world().instantiate(path, canvas);
    } catch (const std::exception& e) {
        engine::log::error("GetDialog: " + path + ": " + e.what());
        return nullptr;
    }
}

void vx_DialogManager::adopt(vx_Dialog* dialog) {
    dialogIsShow = true;
    engine::Object& object = dialog->object();
    object.setActive(false);
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    Dialogs.emplace_back(dialog);
}

void vx_DialogManager::OnDialogDimiss(vx_Dialog* dialog) {
    dialogIsShow = false;
    auto it = std::find_if(Dialogs.begin(), Dialogs.end(),
                           [dialog](const engine::Handle<vx_Dialog>& d) { return d == dialog; });
    // A dialog no longer listed, for example after ClearAll, is not found and the list stays as it
    // is.
    if (it != Dialogs.end()) Dialogs.erase(it);
    engine::log::info("dialogs left " + std::to_string(Dialogs.size()));
}

bool vx_DialogManager::HandlerBackBtnClick() {
    // Dialogs destroyed with their scene before ClearAll ran are not open any more.
    std::erase_if(Dialogs, [](const engine::Handle<vx_Dialog>& d) { return !d; });
    if (Dialogs.empty()) return false;
    // Nothing is popped here: the base Close removes the entry through OnDialogDimiss.
    Dialogs.back()->Close();
    return true;
}

void vx_DialogManager::ClearAll() {
    Dialogs.clear();
}

}  // namespace quillMoor::UI::dialog
