#include "cross/core/vx_splash_controller.h"

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_word_meaning_model.h"
#include "engine/core/routine.h"
#include "frame/dialogs/vx_dialog_manager.h"

namespace {

engine::Routine bringUpCrossSingletons() {
    co_await engine::nextFrame();
    // The first use of the player state creates it.
    if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
        data && data->IsFirstIn()) {
        if (Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance())
            strady->UseSeventDailyDialog();
    }
    // Each Instance() finds the live one or makes it, so a second start creates nothing.
    ReadPuzzle_Cro::Instance();
    quillMoor::UI::dialog::vx_DialogManager::Instance();
    vx_WordMeaningModel::Instance();
    Model::vx_BonusWordModel::Instance();
    Model::vx_GameDataManager::Instance();
}

}  // namespace

void vx_SplashController::awake() {
    startRoutine(bringUpCrossSingletons(), "SplashController");
}
