/*
 * Starts the ad client, decides when an advert may appear and pays for watched videos. Library
 * callbacks leave their news in static atomics, and update turns these into hub events a frame at
 * a time; jiangli hears "RewardFinish" that way. ShareClass::isSuccessAd and ShareClass::Pause
 * tell the focus handler that a return to the app needs no new interstitial. The client is null
 * until start and stays so on a device without an ad library, so its users test it first.
 */
#include "services/ad.h"

#include <optional>

#include "cross/model/vx_play_pref_constant.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/events/event_manager.h"
#include "frame/startup/game_data.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "services/config_utility_client.h"
#include "services/freepanl.h"
#include "services/jinbi.h"
#include "services/new_celue.h"
#include "services/scjinbi.h"
#include "services/space_freepanl.h"

namespace {

constexpr int kPlace = 0;

// The interstitial frequency of the first server band whose range lies beyond `guan`; none when
// no band does.
std::optional<int> connectInterstitialFrequency(int guan) {
    if (!NewCelue::single) return std::nullopt;
    // The first match wins, so the bands have to be in rising order. The comparison is strict:
    // with ranges 10 and 50, guan 9 takes the first band, guan 10 the second, and guan 50 gets
    // none.
    for (const auto& band : NewCelue::single->config.Strategies.FullScreenADS)
        if (band.LevelRange > guan) return band.Show_Frequency;
    return std::nullopt;
}

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

}  // namespace

int AD::removeAdsState() {
    return prefs().getInt(vx_PlayPrefConstant::KEY_NO_AD, 0);
}

bool AD::inEditor() {
    return engine::Engine::current()->settings().platform == engine::Platform::Editor;
}

std::unique_ptr<ConfigUtility::IConfigUtilityClient> AD::makeClient() {
    engine::DeviceServices* device = frame::DeviceLink::current();
    if (!device) return nullptr;
    return std::make_unique<ConfigUtility::ConfigUtilityClient>(device->ads(), device->android());
}

void AD::awake() {
    // Creating the service again would set the ad library up again.
    if (AD* live = ad.get(); live && live != this) {
        // start, update, onDestroy and the focus handler check this flag, so a copy awaiting
        // destruction leaves the live service's statics and subscription alone.
        duplicate_ = true;
        world().destroy(&object());
        return;
    }
    ad = this;
    world().dontDestroyOnLoad(&object());
    EventManager::StartListening("RewardFinish", EventCallback(this, &AD::jiangli));
}

void AD::start() {
    if (duplicate_) return;
    ad = this;
    configclient = makeClient();
    if (!configclient) {
        engine::log::info("AD: no ad library on this device");
        return;
    }
    // The client calls back once its wait is over, possibly many frames later.
    configclient->initialize(this, [this] { onClientReady(); });
}

void AD::onClientReady() {
    // With a stored state other than 0 nothing is subscribed or loaded.
    if (removeAdsState() != 0 || !configclient) return;
    // Subscribed before anything loads: the library may answer before the loads return. Its
    // threads only set flags here.
    configclient->rewardListener->OnFinishWithReward += [] {
        engine::log::info("Reward_OnFinish1");
        rewardAdIsloading = false;
        rewardFinish = true;
    };
    configclient->rewardListener->OnSuccess += [] { rewardLoaded = true; };
    configclient->rewardListener->OnDismiss += [] { rewardAdIsloading = false; };
    configclient->rewardListener->OnFailure += [] { rewardAdIsloading = false; };
    configclient->rewardListener->OnShow += [](const ConfigUtility::AdLoadedEventArgs&) {
        rewardShown_ = true;
        ++adShows_;
    };
    // Interstitials share the show counter with videos but raise no hub event.
    configclient->interadListener->OnShow +=
        [](const ConfigUtility::AdLoadedEventArgs&) { ++adShows_; };
    configclient->ShowBanner(kPlace, ConfigUtility::BannerPosition::Bottom);
    configclient->LoadInterstitial();
    configclient->LoadRewardVideo();
}

void AD::update() {
    if (duplicate_) return;
    // exchange reads and clears in one step, so a callback landing in between is kept for the next
    // frame. Two finishes within one frame still give a single event.
    if (rewardFinish.exchange(false)) EventManager::TriggerEvent("RewardFinish");
    if (rewardLoaded.exchange(false)) EventManager::TriggerEvent("RewardLoadSuccess");
    if (rewardShown_.exchange(false)) EventManager::TriggerEvent("RewardShow");
    // Shows are counted rather than flagged, so none is lost: a stored 7 with 2 shows since the
    // last frame becomes 9, with one save.
    if (int shows = adShows_.exchange(0); shows > 0) {
        // Through the start-up's cache, which the attribution report reads too.
        GameData::CompleteAdDisplayCount(GameData::CompleteAdDisplayCount() + shows);
        prefs().save();
    }
}

void AD::onDestroy() {
    if (duplicate_) return;
    EventManager::StopListening("RewardFinish", EventCallback(this, &AD::jiangli));
    if (configclient && !inEditor()) configclient->CleanUp();
    // The handle is cleared only if it still points here.
    if (ad.get() == this) ad = nullptr;
}

// Unlike SetBannerViewState, this respects the remove-ads state, so a request to show the banner
// does nothing once that state is nonzero.
void AD::SetBannerPM(bool show) {
    if (removeAdsState() == 0 && configclient) configclient->SetBannerVisibility(show);
}

void AD::SetBannerViewState(bool show) {
    if (configclient) configclient->SetBannerVisibility(show);
}

void AD::RemoveBanner() {
    if (!inEditor() && configclient) configclient->SetBannerVisibility(false);
}

bool AD::isRewardAdLoaded() {
    return configclient && configclient->IsRewardLoaded();
}

// State 1 still passes here; only 2 blocks. True means that a loaded interstitial was handed to
// the client.
bool AD::ShowInterstitial() {
    if (inEditor() || removeAdsState() == 2 || !configclient) return false;
    if (!configclient->IsInterstitialLoaded(kPlace)) return false;
    configclient->ShowInterstitial(kPlace);
    return true;
}

bool AD::TryShowInterstitial() {
    if (removeAdsState() > 1) return false;
    const int guan = ShareClass::guan;
    const std::optional<int> frequency = connectInterstitialFrequency(guan);
    // The sign test protects the remainder from a zero divisor. With frequency 3, guan 6 leaves 0
    // and goes on to the advert, while guan 7 leaves 1 and stops.
    if (!frequency || *frequency <= 0 || guan % *frequency != 0) return false;
    const bool shown = ShowInterstitial();
    ShareClass::isSuccessAd = true;
    return shown;
}

bool AD::vx_TryShowInterstitial() {
    if (removeAdsState() > 1 || vx_ShareClass::level <= 10) return false;
    return ShowInterstitial();
}

void AD::ShowReward(RewardType type) {
    // Set before the video opens, so that the focus gained when it closes is not taken for a fresh
    // return to the app.
    ShareClass::isSuccessAd = true;
    // Kept for jiangli, which runs only after the video has paid.
    rewardType = type;
    // A request that never reaches the library has nothing left to wait for.
    if (!configclient || !configclient->ShowRewardAd()) rewardAdIsloading = false;
}

void AD::jiangli() {
    rewardAdIsloading = false;
    // The other reward types are not paid here; for them only the in-flight flag is lowered.
    if (rewardType != RewardType::Default) return;
    prefs().setString(kFreeTimeKey, engine::culture::formatDateTime(world().clock().nowLocal(),
                                                                    "yyyy-MM-dd HH:mm:ss"));
    jiliflag = true;
    if (is_space) {
        // The on-screen counter takes the coins when there is one; otherwise they are credited
        // without it.
        if (scjinbi* counter = scjinbi::single.get()) {
            counter->addcoin(ShareClass::EncourageVedioReward, world().find("Canvas"), 0);
        } else {
            scjinbi::credit(ShareClass::EncourageVedioReward);
        }
        if (space_Freepanl* panel = space_Freepanl::spce_free.get()) panel->free();
    } else {
        jinbi::credit(1);
        if (Freepanl* panel = Freepanl::freepanl.get()) panel->free();
    }
    // Lowered only after the payout and the panel's free(), so both run with the flag raised.
    jiliflag = false;
    prefs().save();
}

void AD::jiangliTest() {
    if (scjinbi* counter = scjinbi::single.get())
        counter->addcoin(ShareClass::EncourageVedioReward, world().find("Canvas"), 0);
}

void AD::onApplicationFocus(bool focused) {
    if (!focused || duplicate_) return;
    // Each flag excuses one return and is then used up. If both are set, the first return clears
    // isSuccessAd, the second clears Pause, and only the third can start a cover.
    if (ShareClass::isSuccessAd) {
        ShareClass::isSuccessAd = false;
        return;
    }
    if (ShareClass::Pause) {
        ShareClass::Pause = false;
        return;
    }
    if (isADcovering || removeAdsState() == 2) return;
    if (configclient && configclient->IsInterstitialLoaded(kPlace)) {
        startRoutine(cover(), "cover");
    }
}

engine::Routine AD::cover() {
    co_await engine::nextFrame();
    engine::Object* shade = nullptr;
    // A missing template is logged and the routine goes on, so the interstitial does not depend on
    // the cover.
    try {
        shade = world().instantiate(kCoverTemplate);
    } catch (const std::exception& e) {
        engine::log::error(std::string("AD: no resume cover: ") + e.what());
    }
    isADcovering = true;
    co_await engine::seconds(kCoverSeconds);
    if (shade) world().destroy(shade);
    // Loading is checked again inside, since the advert may have gone during the wait. A shown one
    // sets the flag so that closing it does not start another cover.
    if (ShowInterstitial()) ShareClass::isSuccessAd = true;
    isADcovering = false;
}
