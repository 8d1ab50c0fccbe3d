#pragma once
// Base of the Cross template dialogs. vx_DialogManager makes each from its template, hidden; the
// caller fills it and calls Show. A subclass shows itself and scales its body up in Show, and in
// Close calls this base first, then scales the body down and destroys its object.

#include "engine/core/component.h"

namespace quillMoor::UI::dialog {

class vx_Dialog : public engine::Component {
    ENGINE_COMPONENT("vx_Dialog", "quillMoor.UI.dialog.vx_Dialog")

public:
    // Slot order: Close, Show.
    // Takes the dialog off the manager's list of open dialogs (and clears dialogIsShow).
    virtual void Close();
    // Logs only; subclasses show themselves.
    virtual void Show();
};

}  // namespace quillMoor::UI::dialog
