#include "frame/state/app_links.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/url.h"

AppLinks AppLinks::fromSettings() {
    AppLinks links;
    engine::Engine* e = engine::Engine::current();
    if (!e) return links;
    const engine::json::Value& document = e->settings().document;
    auto it = document.find("links");
    if (it == document.end() || !it->is_object()) return links;
    auto take = [&](const char* member, std::string& out) {
        auto m = it->find(member);
        if (m == it->end()) return;
        if (m->is_string())
            out = m->get<std::string>();
        else
            engine::log::warning(std::string("Settings: links.") + member + " is not a text");
    };
    take("supportMail", links.supportMail);
    take("storeWebHost", links.storeWebHost);
    take("privacyPolicy", links.privacyPolicy);
    return links;
}

std::string AppLinks::storePage(const std::string& appId, bool storeAppInstalled) const {
    if (storeAppInstalled) return "market://details?id=" + appId;
    return storeWebHost + "/store/apps/details?id=" + engine::escapeUrl(appId);
}
