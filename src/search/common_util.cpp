#include "search/common_util.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/url.h"
#include "frame/state/device_link.h"

void CommonUtil::EmailTo(const std::string& email, const std::string& subject,
                         const std::string& body) {
    const std::string url =
        "mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
    if (engine::AndroidRuntime* links = frame::DeviceLink::android())
        links->openUrl(url);
    else
        engine::log::info("No link handler opens " + url);
}

std::string CommonUtil::EscapeURL(const std::string& url) {
    // Blanks come out as "%20" and a '+' of the text as "%2B", so no '+' is left to read as a
    // blank.
    return engine::escapeUrl(url);
}

std::int64_t CommonUtil::CurrentTimeSeconds() {
    if (engine::Engine* e = engine::Engine::current()) return e->world().clock().unixSeconds();
    return engine::SystemClock().unixSeconds();
}
