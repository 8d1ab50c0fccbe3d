/*
 * Decides which free-hint offers apply, opens a panel arranged for them and turns its buttons into
 * a rewarded video or a rating request. freeAction is the entry point and keeps the shown panel in
 * the static freepanl handle. A video request raises AD::rewardAdIsloading, which keeps
 * videoOfferDue false until the flag is lowered. On closing, onDisable has the panel destroyed and
 * onDestroy clears the handle.
 */
#include "services/freepanl.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/shared_panels.h"
#include "frame/state/share_class.h"
#include "frame/state/shared_keys.h"
#include "frame/util/rt_util.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/stored_dates.h"

namespace {

constexpr float kCloseAfterVideo = 0.5f;
const engine::Color kPressed{0.784f, 0.784f, 0.784f, 0.392f};

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

}  // namespace

std::string Freepanl::Name() {
    return frame::sharedPanelName("Reward");
}

// A true answer also uses up one of the offers, so call this once per showing and not as a plain
// query.
bool Freepanl::rateOfferDue() {
    if (prefs().hasKey(frame::keys::Rated) || prefs().getInt(kFinishedKey, 0) < kRateFromFinished)
        return false;
    // Counts 0 to 3 allow an offer and store 1 to 4; from 4 on the answer is false.
    const int shown = prefs().hasKey(kRateShownKey) ? prefs().getInt(kRateShownKey, 0) : 0;
    if (shown >= kRateOffers) return false;
    prefs().setInt(kRateShownKey, shown + 1);
    return true;
}

bool Freepanl::videoOfferDue() {
    AD* ad = AD::ad.get();
    return ad && ad->isRewardAdLoaded() && !AD::rewardAdIsloading;
}

void Freepanl::freeAction() {
    const bool rate = rateOfferDue();
    const bool video = videoOfferDue();
    if (!rate && !video) {
        // No panel will open here, so the mask has to be hidden now or it would stay up.
        if (engine::Object* mask = DialogAnimationTool::zhepanl.get()) mask->setActive(false);
        return;
    }
    if (AD* ad = AD::ad.get()) ad->is_space = false;
    auto* panel = dynamic_cast<Freepanl*>(DialogManager::Show(Name()));
    // Show may give no dialog or one of another type; the cast covers both, and the steps below
    // need a real Freepanl.
    if (!panel) return;
    panel->setVideoButton(true);
    // True when exactly one offer is due; with both, each keeps its place from the scene.
    if (rate != video) panel->MoveMid();
    freepanl = panel;
    if (engine::Object* o = panel->jiliobj.get()) o->setActive(video);
    if (engine::Object* o = panel->rateobj.get()) o->setActive(rate);
    if (video) panel->free();
    FlurryManager::LogEvent("[Freepanl]", {{"Freepanlload", rate && video ? "all"
                                                            : video       ? "jili"
                                                                          : "rate"}});
}

// The button is looked up with the inactive ones included, since the video offer may be hidden
// when this runs.
void Freepanl::setVideoButton(bool on) {
    if (engine::Object* o = jiliobj.get())
        if (auto* button = o->getComponentInChildren<engine::Button>(true))
            button->setInteractable(on);
    if (engine::Image* image = Freebtn.get())
        image->setColor(on ? engine::Color::white() : kPressed);
}

void Freepanl::MoveMid() {
    for (engine::Object* o : {jiliobj.get(), rateobj.get()})
        if (o) engine::RectTransform::of(*o).setAnchoredPosition(midPos);
}

void Freepanl::free() {
    const std::optional<engine::DateTime> stored = services::storedDate(kFreeTimeKey);
    // With no readable stored time the button stays enabled, as freeAction left it.
    if (!stored) return;
    time = prefs().getString(kFreeTimeKey);
    // A clock set back leaves the offer open, and says so.
    if (services::now().daysSince(*stored) < 0) {
        if (engine::Text* label = freet.get()) label->setText("WATCH!");
        setVideoButton(true);
    }
}

void Freepanl::jili() {
    setVideoButton(false);
    FlurryManager::LogEvent("[Freehint]jilibtn");
    services::click();
    // Raised before the request, so no second video is offered meanwhile; with no AD object
    // nothing else would answer, so it is lowered at once.
    AD::rewardAdIsloading = true;
    if (AD* ad = AD::ad.get())
        ad->ShowReward(RewardType::Default);
    else
        AD::rewardAdIsloading = false;
    invoke("close", kCloseAfterVideo, [this] { Close(); });
}

void Freepanl::ratebtn() {
    FlurryManager::LogEvent("[RT-2]FreePanl-Special");
    services::click();
    RtUtil::rtUs(true);
    Close();
}

void Freepanl::OnCloseBtnClick() {
    services::click();
    Close();
}

void Freepanl::onDisable() {
    ShareClass::Pause = false;
    // Only a panel the pool still holds as the current game's is this panel's to destroy.
    const auto& pool = DialogManager::PoolDic();
    // Name() follows the current game, so after a switch the pool entry may be another panel; the
    // pointer comparison keeps that one alive.
    auto it = pool.find(Name());
    if (it != pool.end() && it->second.get() == this) DialogManager::Destroy(Name());
}

void Freepanl::onDestroy() {
    // A newer panel may already have taken the handle, which must then stay.
    if (freepanl.get() == this) freepanl = nullptr;
}
