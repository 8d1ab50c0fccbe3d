#pragma once
// The least of the Connect level-complete dialog ("Connect/Finish_Con"): it records the first
// completion of the frontier level and its Next button clears the screen, raises the level and
// builds it in place, or goes home after the last level.

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Finish : public Dialog {
    ENGINE_COMPONENT("Finish", "Finish")

public:
    // The last answer's tiles are filling or the dialog is on its way: the back key waits.
    static inline bool isWaitForAnim = false;

    engine::Handle<engine::Text> title;

    void Next();

protected:
    void onEnable() override;
};
