#pragma once
// Two one-time tutorials of the Cross level screen, template dialogs: the word-definition one,
// after the first word that may be tapped for its meaning, and the fly-bonus one, which points
// at the cell carrying the coin marker. Each holds the wheel while open and is tapped away.

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "frame/dialogs/vx_dialog.h"

class vx_WordDefinationTutorialDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_WordDefinationTutorialDialog", "vx_WordDefinationTutorialDialog")

public:
    using vx_Dialog::Show;

    void Show(std::function<void()> onDimiss);
    void Close() override;

private:
    std::function<void()> _onDimiss;
    bool _closed = false;
};

class vx_FlyBonusTutorialDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_FlyBonusTutorialDialog", "vx_FlyBonusTutorialDialog")

public:
    using vx_Dialog::Show;

    // The ring that frames the shown area.
    engine::Handle<engine::Object> showArea;

    void Show(std::function<void()> onDimiss, engine::Vec2 showAreaSize,
              engine::Vec2 showAreaWorldPosition);
    void Close() override;

private:
    std::function<void()> _onDimiss;
    bool _closed = false;
};
