#pragma once
// The one advert service of the app: owns the native ad client, shows the banner, paces
// interstitials at level ends, runs rewarded videos and pays the default video reward, covers the
// screen with an interstitial when the player comes back to the app, and turns the ad library's
// callbacks (on its own threads, where they only set flags) into hub events on the main thread.
// It lives for the whole run: a second copy placed by a later scene removes itself.

#include <atomic>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "frame/startup/game_data.h"
#include "services/i_config_utility_client.h"
#include "services/reset_statics.h"

enum class RewardType {
    Default = 0,
    Definition = 1,
    FreePanel = 2,
    Chapter = 3,
    Hint_Sea = 4,
    Hint_Rid = 5
};

class AD : public engine::Component {
    ENGINE_COMPONENT("AD", "AD")

public:
    static constexpr const char* kFreeTimeKey = "Freetime";
    static constexpr const char* kAdDisplayCountKey = GameData::kCompleteAdDisplayCountKey;
    static constexpr const char* kCoverTemplate = "Blueprints/ADCover";
    static constexpr float kCoverSeconds = 2.0f;

    // Game family chosen on the mode screen: 1 Connect, 2 Search, 0 Riddle.
    int gameid = 0;
    // The default video reward is paid in Connect coins (else as one Riddle/Search hint).
    bool is_space = false;
    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient;
    // Set only while the default video reward is being paid: the counters stay silent.
    bool jiliflag = false;

    // --- process-wide
    static inline engine::Handle<AD> ad;
    static inline bool isSpaceGame = false;
    // A video request of ours is in flight: from the free-hint or free-coin button's tap until
    // the video pays, closes or fails. The free-hints panel offers no video meanwhile.
    static inline std::atomic<bool> rewardAdIsloading{false};
    static inline bool currentGameNotCross = true;
    // Hand-over from the library's threads, consumed by the per-frame step.
    static inline std::atomic<bool> rewardFinish{false};
    static inline std::atomic<bool> rewardLoaded{false};
    static inline RewardType rewardType = RewardType::Default;
    static inline bool isADcovering = false;

    // The stored remove-ads state: 0 adverts on, 1 bought in Cross (adverts on), 2 adverts off.
    static int removeAdsState();

    void SetBannerPM(bool show);
    void SetBannerViewState(bool show);
    void RemoveBanner();
    bool isRewardAdLoaded();
    // Connect level rule: the server's pacing bands against ShareClass::guan.
    bool TryShowInterstitial();
    // Cross level rule: only after level 10.
    bool vx_TryShowInterstitial();
    bool ShowInterstitial();
    void ShowReward(RewardType type);
    // The default video payout, on "RewardFinish".
    void jiangli();
    // Pays the Connect video reward at once, without a video (editor only).
    void jiangliTest();

    // Makes the client for the registered phone services; none off a phone. Tests replace it.
    virtual std::unique_ptr<ConfigUtility::IConfigUtilityClient> makeClient();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

private:
    friend void services::resetStatics();

    void onClientReady();
    engine::Routine cover();
    static bool inEditor();

    bool duplicate_ = false;
    // Hand-over of show reports from the library's threads.
    static inline std::atomic<bool> rewardShown_{false};
    static inline std::atomic<int> adShows_{0};
};
