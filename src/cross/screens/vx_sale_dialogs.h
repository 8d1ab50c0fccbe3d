#pragma once
// The sale and word-definition dialogs as the Cross level screen's back key meets them: the open
// one, if any, closes.

#include "engine/core/handle.h"
#include "frame/dialogs/vx_dialog.h"

class vx_SaleDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_SaleDialog", "vx_SaleDialog")

public:
    static inline engine::Handle<vx_SaleDialog> showing;
    static inline bool isAutoPopup = false;

    void Close() override;
};

class vx_WordDefinationDialog : public engine::Component {
    ENGINE_COMPONENT("vx_WordDefinationDialog", "vx_WordDefinationDialog")

public:
    // Closes the open word-definition dialog; false when none is open.
    static bool CloseShowing();

private:
    static inline engine::Handle<vx_WordDefinationDialog> _showing;
};
