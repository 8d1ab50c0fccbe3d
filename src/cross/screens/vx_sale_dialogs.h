#pragma once
// The Cross sale dialog: the coin offer the level screen opens by itself at a level start when
// the balance runs low. The open one, if any, closes on the back key.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "frame/dialogs/vx_dialog.h"

class vx_SaleDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_SaleDialog", "vx_SaleDialog")

public:
    using vx_Dialog::Show;
    static inline engine::Handle<vx_SaleDialog> showing;
    // Set by the level screen right after it opened the dialog by itself.
    static inline bool isAutoPopup = false;

    // The body that scales in and out.
    engine::Handle<engine::Object> content;

    void Show(std::function<void()> buyAction);
    void OnBuyClick();
    void Close() override;

private:
    std::function<void()> _buyAction;
    bool _closed = false;
};

// The special-offer badge; the level screen asks only whether it is up.
class vx_Special : public engine::Component {
    ENGINE_COMPONENT("vx_Special", "vx_Special")

public:
    static inline engine::Handle<vx_Special> single;

protected:
    void awake() override { single = this; }
};
