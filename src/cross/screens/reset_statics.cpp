/*
 * Puts the static state of the Cross level screen and its dialogs back to start values, so nothing
 * from one run is seen by the next. Handles are only let go here and no object is destroyed, which
 * is why the engine has to be down already. A new static in these classes needs its own line in
 * resetStatics.
 */
#include "cross/screens/reset_statics.h"

#include "cross/core/vx_game_controller.h"
#include "cross/core/vx_game_grid_item.h"
#include "cross/core/vx_hint_buttons.h"
#include "cross/core/vx_letter_btn.h"
#include "cross/core/vx_tishi.h"
#include "cross/screens/vx_epanl.h"
#include "cross/screens/vx_language_dialog.h"
#include "cross/screens/vx_level_completed_dialog.h"
#include "cross/screens/vx_prompts.h"
#include "cross/screens/vx_reward_panels.h"
#include "cross/screens/vx_sale_dialogs.h"
#include "cross/screens/vx_tutorials.h"

namespace cross {

// vx_WordDefinationDialog's private handle is left: a handle reads as none once its engine is gone.
void resetStatics() {
    // The one flag here whose start value is true.
    vx_LetterBtn::fingerEnable = true;
    vx_LetterBtn::keys.clear();
    vx_LetterBtn::gam.reset();
    vx_LetterBtn::line.reset();
    vx_LetterBtn::press = false;
    vx_GameController::gam.reset();
    vx_GameController::startCount = 0;
    vx_GameController::_levelsPlayedInQualifiedShowSale = 0;
    vx_GameGridItem::SpecialHandler = nullptr;
    vx_GameGridItem::ClickAction = nullptr;
    vx_GameHintBtn::errorNum = 0;
    vx_HintSelectDialog::_IsShowing = false;
    vx_tishi::single.reset();

    vx_LevelCompletedDialog::showing = false;
    vx_SaleDialog::showing.reset();
    vx_SaleDialog::isAutoPopup = false;
    vx_LanguageDialog::single.reset();
    // A hook left set would keep taking the next run's events, because SendAnalytics returns right
    // after calling it.
    vx_LanguageDialog::analyticsHook = nullptr;
    vx_rate::Instance.reset();
    vx_LikeAppDialog::Instance.reset();
    vx_GameHelper::currentHelper.reset();
    // init also zeroes this count, but a static outlives its panel and could be read before the
    // next init.
    vx_Epanl::BounsWordNum = 0;
    vx_Freepanl::single.reset();
    vx_WaitForAds::Instance.reset();
    vx_BillingDialog::single.reset();
}

}  // namespace cross
