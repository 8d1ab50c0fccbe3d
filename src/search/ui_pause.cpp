/*
 * Halts the running game on opening and lets its presenter resume after closing, reaching both
 * through UIGame::Instance.
 */
#include "search/ui_pause.h"

#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "search/serch_data.h"
#include "search/ui_game.h"

void UIPause::onEnable() {
    // The game screen's only repeated call is its clock.
    if (UIGame* game = UIGame::Instance.get()) game->cancelInvoke();
}

void UIPause::OnHomeBtnClick() {
    TimeCheck::TimeStart("Game");
    SerchData::Gameback = true;
    SceneLoader::LoadScene("Level_Sea");
}

void UIPause::OnContinueBtnClick() {
    Close();
}

void UIPause::AfterClose() {
    Dialog::AfterClose();
    // The game screen or its presenter may already be gone by now, so both are tested.
    if (UIGame* game = UIGame::Instance.get(); game && game->gamePrsenter)
        game->gamePrsenter->onGameResume();
}
