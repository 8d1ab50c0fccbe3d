#pragma once
// The Riddle home screen ("Home_Rid"): the score and the tree grown from it, the day's sign-in
// check, and the way on to the packs, back to the selection, to the shop and to the settings.

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class StartControl : public engine::Component {
    ENGINE_COMPONENT("StartControl", "StartControl")

public:
    // The scores at which the tree grows a stage, ascending.
    static constexpr std::array<int, 19> kTreeThresholds{2,    5,    10,   20,   35,   60,   100,
                                                         165,  270,  420,  640,  950,  1350, 1750,
                                                         2250, 2700, 3250, 3600, 10000};

    // The tree's stage for a score: 1 plus the thresholds reached, so 1 to 20.
    static int treeStage(int score);

    // --- scene data
    engine::Handle<engine::Object> zhengPanl;
    engine::Handle<engine::Text> fen;
    engine::Handle<engine::Image> shu;

    void backbtn();
    void selectLevel();
    void OnShopBtnClick();
    void OnSettingBtnClick();

protected:
    void start() override;
    void update() override;
};
