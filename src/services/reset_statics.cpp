/*
 * Puts the static fields of the service classes back by plain assignment, one class after another.
 * References to live instances are let go, flags mostly drop to false, and counters return to 0
 * or, where a class starts lower, to -1. A new static in one of these services needs a line here
 * too, or its value carries over into the next app in the same process.
 */
#include "services/reset_statics.h"

#include "services/ad.h"
#include "services/dailyreward.h"
#include "services/flurry_manager.h"
#include "services/freepanl.h"
#include "services/jinbi.h"
#include "services/new_celue.h"
#include "services/quendle_in_apps_integration.h"
#include "services/rate.h"
#include "services/sales.h"
#include "services/scjinbi.h"
#include "services/space_freepanl.h"
#include "services/special_panl.h"
#include "services/spesale.h"
#include "services/vx_coin_recorder.h"

namespace services {

void resetStatics() {
    AD::ad.reset();
    AD::isSpaceGame = false;
    AD::rewardAdIsloading = false;
    AD::currentGameNotCross = true;
    AD::rewardFinish = false;
    AD::rewardLoaded = false;
    AD::rewardType = RewardType::Default;
    AD::isADcovering = false;
    AD::rewardShown_ = false;
    AD::adShows_ = 0;

    QuendleInAppsIntegration::THIS.reset();
    QuendleInAppsIntegration::m_StoreController = nullptr;
    QuendleInAppsIntegration::kProductIDConsumableArray = {};
    QuendleInAppsIntegration::Appcoin = 0;
    QuendleInAppsIntegration::scstr.clear();
    QuendleInAppsIntegration::specialstr.clear();
    Spesale::speflag = false;

    FlurryManager::FirebaseInited = false;
    FlurryManager::currentSearchLevel = nullptr;

    // NewCelue::single belongs to its holder, which the frame's start-up reset lets go.
    NewCelue::RewardMin = -1;
    NewCelue::RewardMax = -1;

    jinbi::single.reset();
    jinbi::totalJinbi = 0;
    jinbi::isSerch = false;
    scjinbi::single.reset();
    scjinbi::jinbinum = 0;
    vx_CoinRecorder::single.reset();
    // The start value is -1 here, unlike the 0 of the two balances above.
    vx_CoinRecorder::jinbinum = -1;
    Freepanl::freepanl.reset();
    space_Freepanl::spce_free.reset();
    Dailyreward::n = 0;
    Rate::n = 0;
    // With 0 the next Sales::start reads the deal from preferences again, or draws one.
    Sales::num = 0;
    SpecialPanl::Spflag = false;
}

}  // namespace services
