#pragma once
// The Riddle tutorial dialog ("Riddle/Help_Rid"): how to trace a word, reset the board and use a
// hint. It opens by itself before the very first level, which it starts when it closes, and from
// the level screen's help button. Closing destroys it.

#include "frame/dialogs/dialog.h"

class Yindao : public Dialog {
    ENGINE_COMPONENT("Yindao", "Yindao")

public:
    static constexpr const char* kName = "Riddle/Help_Rid";

    // The page shown.
    int index = 0;
    // Closing the dialog starts the level.
    bool isstart = false;
    // The dialog is closing.
    bool isskin = false;

    void BeforClose() override;
    void AfterClose() override;

protected:
    void start() override;
};
