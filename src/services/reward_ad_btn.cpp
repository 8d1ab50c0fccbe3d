/*
 * Keeps the button's object active in step with the rewarded advert, through two events and one
 * question at start.
 */
#include "services/reward_ad_btn.h"

#include "engine/core/object.h"
#include "frame/events/event_manager.h"
#include "services/ad.h"

void RewardAdBtn::awake() {
    EventManager::StartListening("RewardLoadSuccess", EventCallback(this, &RewardAdBtn::OnLoaded));
    EventManager::StartListening("RewardShow", EventCallback(this, &RewardAdBtn::OnShown));
}

void RewardAdBtn::start() {
    // Loading may have finished before awake subscribed, so the state is asked for once; without
    // an advert service the button hides.
    AD* ad = AD::ad.get();
    object().setActive(ad && ad->isRewardAdLoaded());
}

void RewardAdBtn::onDestroy() {
    EventManager::StopListening("RewardLoadSuccess", EventCallback(this, &RewardAdBtn::OnLoaded));
    EventManager::StopListening("RewardShow", EventCallback(this, &RewardAdBtn::OnShown));
}

void RewardAdBtn::OnLoaded() {
    object().setActive(true);
}

void RewardAdBtn::OnShown() {
    object().setActive(false);
}
