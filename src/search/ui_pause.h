#pragma once
// The Search pause dialog ("Search/Pause_Sea"): the clock stops while it is open and starts
// again when it closes; home leaves for the pack's puzzle list.

#include "frame/dialogs/dialog.h"

class UIPause : public Dialog {
    ENGINE_COMPONENT("UIPause", "UIPause")

public:
    void OnHomeBtnClick();
    void OnContinueBtnClick();
    void AfterClose() override;

protected:
    void onEnable() override;
};
