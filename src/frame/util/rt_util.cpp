#include "frame/util/rt_util.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/state/app_links.h"
#include "frame/state/device_link.h"
#include "frame/state/shared_keys.h"
#include "frame/util/vx_common_util.h"

namespace {

// Only a phone has a store or a mail composer to open.
engine::AndroidRuntime* phone() {
    engine::Engine* e = engine::Engine::current();
    if (!e || e->settings().platform != engine::Platform::Android) return nullptr;
    return frame::DeviceLink::android();
}

}  // namespace

bool RtUtil::doRate() {
    engine::AndroidRuntime* android = phone();
    if (!android) return false;
    const std::string page = AppLinks::fromSettings().storePage(
        kxUtil::vx_CommonUtil::GetPackageName(), android->isPackageInstalled(kStoreApp));
    android->openUrl(page);
    engine::Preferences& prefs = engine::Engine::current()->prefs();
    prefs.setInt(frame::keys::Rated, 1);
    prefs.save();
    return true;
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
