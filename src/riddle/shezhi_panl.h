#pragma once
// The Riddle settings dialog ("Riddle/Setting_Rid"): the sound switch shared by all games, the
// store rating, the support mail, the more-games list, and close.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "frame/dialogs/dialog.h"

class ShezhiPanl : public Dialog {
    ENGINE_COMPONENT("ShezhiPanl", "ShezhiPanl")

public:
    static constexpr const char* kName = "Riddle/Setting_Rid";

    // --- scene data
    // Shows on the sound button while sound is on.
    engine::Handle<engine::Object> soundbtnImage;

    void sound();
    void Rate();
    void Email();
    void OnMoreGameBtnClick();
    void OnCloseBtnClick();

protected:
    void start() override;
};
