#pragma once
// The pool of the Cross wheel's letter buttons: buttons go back to it when a level's wheel is
// cleared and come out again for the next level, so the screen never destroys one.

#include <string>
#include <vector>

#include "cross/core/vx_letter_btn.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class vx_valueKeyarry : public engine::Component {
    ENGINE_COMPONENT("vx_valueKeyarry", "vx_valueKeyarry")

public:
    std::vector<engine::Handle<vx_LetterBtn>> keylist;
    // The key panel: parent of every letter button; its centre is the wheel's centre.
    engine::Handle<engine::Object> keyPanl;
    // Template path of a letter button.
    std::string Keybtn;

    vx_LetterBtn* Getkbtn();
    void clearK(vx_LetterBtn& button);
};
