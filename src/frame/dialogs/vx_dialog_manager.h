#pragma once
// The Cross dialog framework's manager: one template per dialog type and theme, found under
// "Prefabs/{type}_{theme}" and remembered for the whole run (a missing one too); every request
// makes a new hidden dialog under "UICanvas", stretched over it. It keeps the open dialogs in
// order, so the back key closes the newest. dialogIsShow holds the Cross letter wheel's input
// while a Cross dialog or panel is open.
//
//   if (auto* sale = vx_DialogManager::Instance()->GetDialog<vx_SaleDialog>()) sale->Show();
//   if (!vx_DialogManager::Instance()->HandlerBackBtnClick()) goBack();

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_dialog.h"
#include "frame/util/singleton.h"

namespace quillMoor::UI::dialog {

class vx_DialogManager : public kxUtil::vx_SingletonMono<vx_DialogManager> {
    ENGINE_COMPONENT("vx_DialogManager", "quillMoor.UI.dialog.vx_DialogManager")

public:
    static inline bool dialogIsShow = false;

    // The dialogs made and not yet closed, oldest first.
    std::vector<engine::Handle<vx_Dialog>> Dialogs;

    // A new hidden dialog of type T, appended to Dialogs; none, with an error logged, when the
    // theme has no template for T, the scene has no "UICanvas" or the template's root has no T.
    template <typename T>
    T* GetDialog();

    // Clears dialogIsShow and takes the dialog off the list.
    void OnDialogDimiss(vx_Dialog* dialog);
    // Closes the newest open dialog; false when none is open, so the screen can do its own back
    // action. A dialog whose Close does nothing stays open and the key is still used up.
    bool HandlerBackBtnClick();
    // Forgets every open dialog; each Cross screen calls it when it is destroyed.
    void ClearAll();

private:
    // The template's instance under "UICanvas", or none (logged).
    engine::Object* instantiate(std::string_view typeName);
    // Hides the new dialog, stretches it over the canvas and lists it.
    void adopt(vx_Dialog* dialog);

    // Template key ("vx_SaleDialog_0") -> whether the template exists, as first looked up.
    std::map<std::string, bool, std::less<>> templates_;
};

template <typename T>
T* vx_DialogManager::GetDialog() {
    static_assert(std::is_base_of_v<vx_Dialog, T>, "Cross dialogs derive from vx_Dialog");
    engine::Object* made = instantiate(T::kTypeName);
    if (!made) return nullptr;
    T* dialog = made->getComponent<T>();
    if (!dialog) {
        engine::log::error("GetDialog: the template of " + std::string(T::kTypeName) + " has no " +
                           std::string(T::kFullTypeName));
        world().destroy(made);
        return nullptr;
    }
    adopt(dialog);
    return dialog;
}

}  // namespace quillMoor::UI::dialog
