/*
 * Fills the home screen from the saved score in "fen" and routes its buttons to other scenes and
 * dialogs. The start step also publishes this scene's name and mask panel as shared state.
 */
#include "riddle/start_control.h"

#include "engine/engine.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "riddle/menu_screen.h"
#include "services/dailyreward.h"

// Ascending thresholds let the loop stop at the first one above the score, and an equal score
// counts as reached. A score of 12 passes 2, 5 and 10 and stops at 20, so the stage is 4.
int StartControl::treeStage(int score) {
    int stage = 1;
    for (int threshold : kTreeThresholds) {
        if (threshold > score) break;
        ++stage;
    }
    return stage;
}

void StartControl::start() {
    DialogManager::MaskPanel(zhengPanl.get());
    // CharView::touchesBlocked reads this same shared handle.
    DialogAnimationTool::zhepanl = zhengPanl;
    ShareClass::scen = "Home";
    const int score = engine::Engine::current()->prefs().getInt("fen", 0);
    if (engine::Text* text = fen.get()) text->setText(std::to_string(score));
    if (engine::Image* tree = shu.get())
        tree->setSprite(GameResources::Load("shu" + std::to_string(treeStage(score))));
    Dailyreward::rewardf();
    TimeCheck::TimeStop("Home");
}

void StartControl::update() {
    if (riddle::backPressed()) backbtn();
}

void StartControl::backbtn() {
    riddle::click();
    SceneLoader::LoadScene("SelectMode");
}

void StartControl::selectLevel() {
    TimeCheck::TimeStart("Home");
    riddle::click();
    SceneLoader::LoadScene("Page_Rid");
}

void StartControl::OnShopBtnClick() {
    riddle::openShop();
}

void StartControl::OnSettingBtnClick() {
    riddle::click();
    DialogManager::Show("Riddle/Setting_Rid");
}
