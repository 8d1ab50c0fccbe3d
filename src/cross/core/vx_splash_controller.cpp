#include "cross/core/vx_splash_controller.h"

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_word_meaning_model.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "frame/dialogs/vx_dialog_manager.h"

namespace {

// How long a first run waits for the start-up to load the Cross strategy before it leaves the
// sign-in question for a later start.
constexpr int kStrategyWaitSteps = 200;
constexpr float kStrategyWaitStep = 0.05f;

engine::Routine bringUpCrossSingletons() {
    co_await engine::nextFrame();
    // Each Instance() finds the live one or makes it, so a second start creates nothing.
    ReadPuzzle_Cro::Instance();
    quillMoor::UI::dialog::vx_DialogManager::Instance();
    vx_WordMeaningModel::Instance();
    Model::vx_BonusWordModel::Instance();
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    if (!data || !data->IsFirstIn()) co_return;
    // The seven-day sign-in is settled once, on a first Cross run, and stored for good: decided
    // before the start-up has loaded the strategy, it would be decided against empty rules.
    for (int step = 0; step < kStrategyWaitSteps; ++step) {
        Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance();
        if (!strady) co_return;
        if (strady->HasStrategy()) {
            strady->UseSeventDailyDialog();
            co_return;
        }
        co_await engine::seconds(kStrategyWaitStep);
    }
    engine::log::warning(
        "vx_SplashController: no Cross strategy was loaded; the seven-day sign-in is decided on a "
        "later start");
}

}  // namespace

void vx_SplashController::awake() {
    startRoutine(bringUpCrossSingletons(), "SplashController");
}
