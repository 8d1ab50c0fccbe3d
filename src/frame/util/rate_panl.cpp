/*
 * Pauses the game while the rate panel is up, logs which prompt was accepted, and leaves rating
 * and mail to RtUtil before it closes.
 */
#include "frame/util/rate_panl.h"

#include <string>

#include "frame/dialogs/shared_panels.h"
#include "frame/state/app_services.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"

void RatePanl::onEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    ShareClass::Pause = true;
}

void RatePanl::onDisable() {
    ShareClass::Pause = false;
}

void RatePanl::nice() {
    // The plain Riddle event carries the level plus one: level 15 logs "[RT-2]RatePanl-Normal16".
    std::string what;
    if (frame::searchIsLastMode())
        what = normalflag ? "searchNormal" : "serchSpeciad";
    else
        what = normalflag ? "Normal" + std::to_string(RtUtil::level + 1) : "Speciad37";
    if (frame::AppServices* services = frame::AppServices::current())
        services->logEvent("[RT-2]RatePanl-" + what, {});
    RtUtil::rtUs(normalflag);
    Close();
}

void RatePanl::sugggestions() {
    RtUtil::mailUs();
    Close();
}
