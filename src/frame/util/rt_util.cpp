/*
 * Decides when to ask for a rating, fills the panel that asks, and carries out its store and mail
 * actions. popupDialog tests the milestones and calls showRtDialog, whose panel later comes back
 * through rtUs or mailUs. A successful doRate stores the rated key, and that key silences
 * popupDialog from then on.
 */
#include "frame/util/rt_util.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/shared_panels.h"
#include "frame/language/language_service_sea.h"
#include "frame/state/app_links.h"
#include "frame/state/app_services.h"
#include "frame/state/device_link.h"
#include "frame/state/shared_keys.h"
#include "frame/util/rate_panl.h"
#include "frame/util/vx_common_util.h"

namespace {

// Only a phone has a store or a mail composer to open.
engine::AndroidRuntime* phone() {
    engine::Engine* e = engine::Engine::current();
    if (!e || e->settings().platform != engine::Platform::Android) return nullptr;
    return frame::DeviceLink::android();
}

// Needs a running engine: the pointer is used unchecked, unlike in phone().
engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

void logEvent(const std::string& name) {
    if (frame::AppServices* services = frame::AppServices::current()) services->logEvent(name, {});
}

}  // namespace

// The flag is static, so a second component started in the same process logs nothing.
void RtUtil::start() {
    if (launchflag) return;
    launchflag = true;
    logEvent("LAUNCH");
    if (prefs().getInt(frame::keys::Sound, 0) == 1) logEvent("[Sound]Have");
}

bool RtUtil::doRate() {
    engine::AndroidRuntime* android = phone();
    if (!android) return false;
    const std::string page = AppLinks::fromSettings().storePage(
        kxUtil::vx_CommonUtil::GetPackageName(), android->isPackageInstalled(kStoreApp));
    android->openUrl(page);
    prefs().setInt(frame::keys::Rated, 1);
    // Saved at once, since the store page has just taken the player out of the app.
    prefs().save();
    return true;
}

// The order of the test matters: doRate runs for both prompts, and only then does a plain one
// return without the reward.
void RtUtil::rtUs(bool normalflag) {
    // Only a rating this app opened earns the reward.
    if (!doRate() || normalflag) return;
    if (frame::AppServices* services = frame::AppServices::current())
        services->creditHints(kRateReward);
    else
        engine::log::error("RtUtil.rtUs: no hint balance is linked; the rate reward is not paid");
}

void RtUtil::mailUs() {
    engine::AndroidRuntime* android = phone();
    if (!android) {
        engine::log::info("RtUtil.mailUs: no mail composer off a phone");
        return;
    }
    engine::Intent intent;
    intent.action = engine::Intent::kActionSend;
    intent.type = "message/rfc822";
    intent.arrayExtras[engine::Intent::kExtraEmail] = {AppLinks::fromSettings().supportMail};
    intent.extras[engine::Intent::kExtraSubject] = "Game Support";
    intent.extras[engine::Intent::kExtraText] = "Edit Your Suggestion";
    intent.chooserTitle = "Send mail...";
    android->startActivity(intent);
}

std::string RtUtil::privacyPolicyAddress() {
    return AppLinks::fromSettings().privacyPolicy;
}

// The mere presence of the rated key ends the prompts, whatever its value.
void RtUtil::popupDialog() {
    if (prefs().hasKey(frame::keys::Rated)) return;
    frame::AppServices* services = frame::AppServices::current();
    if (services && services->searchIsCurrent()) {
        const int wins = services->searchWinCount();
        // The last win count handled is stored, so a second call at 5 wins returns here instead of
        // prompting again. The Riddle branch below keeps no such mark and prompts on each call at
        // its levels.
        if (wins == prefs().getInt(kRateWinsKey, 0)) return;
        prefs().setInt(kRateWinsKey, wins);
        if (wins == 5 || wins == 10)
            showRtDialog(true);
        else if (wins == 15)
            showRtDialog(false);
        return;
    }
    if (level == 15 || level == 25)
        showRtDialog(true);
    else if (level == 35)
        showRtDialog(false);
}

void RtUtil::showRtDialog(bool normalflag) {
    std::string text;
    if (frame::searchIsLastMode()) {
        const auto& texts = Language::LanguageService_Sea::Instance();
        text = normalflag ? texts.GetStringByKey("Thanks for your support!", "")
                          : texts.GetStringByKey("Like our game?", "");
    } else {
        text = normalflag ? kRiddleRate : kRiddleRateReward;
    }
    // The cast gives null both when no dialog comes back and when it is of another type, so the
    // fields below are touched only on a real rate panel.
    auto* panel =
        dynamic_cast<RatePanl*>(DialogManager::Show(frame::sharedPanelName("Rate"), true));
    if (!panel) return;
    panel->normalflag = normalflag;
    // The suggestions button accompanies the plain prompt only.
    if (engine::Object* suggestions = panel->suggestions.get()) suggestions->setActive(normalflag);
    if (engine::Text* content = panel->Content.get()) content->setText(text);
}
