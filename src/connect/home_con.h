#pragma once
// The controller of the Connect home screen ("Home_Con"): it shows the tree at its present stage,
// runs the daily check, loads the level screen in the background and enters it on Play (or opens
// the chapters when every level is finished), and leads back to the mode selection.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class space_Startcontrol : public engine::Component {
    ENGINE_COMPONENT("space_Startcontrol", "space_Startcontrol")

public:
    static constexpr const char* kIsSpaceKey = "isspace";
    static constexpr const char* kOpenSpaceKey = "OpenSpace";

    // --- scene data
    engine::Handle<engine::Image> su, suying;
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::Text> playText;

    void play();
    void backbtn();
    void OnSettingBtnClick();
    void OnShopBtnClick();

protected:
    void awake() override;
    void start() override;
    void update() override;
};

// The Android back key on a Connect screen, unless the advert cover is showing.
bool connectBackKeyDown();
