/*
 * Builds the outside addresses by laying the settings over the struct's defaults, one member at a
 * time. A fault in one member costs only that member: it is logged and its default stays, while
 * the others are still read. The result is a plain value, and storePage works from it without
 * looking at the settings again.
 */
#include "frame/state/app_links.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/url.h"

namespace {

// Dot-separated names of letters, digits and underscores, each starting with a letter.
bool isPackageId(const std::string& id) {
    // True while the next character must open a new part. "com.a1" opens a part at c, is reset by
    // the dot and opens the second at a, so it passes; "com" fails with one part, and "com." fails
    // because it ends still waiting for a letter.
    bool atStart = true;
    int parts = 0;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
        } else if (atStart ? letter : (letter || digit || c == '_')) {
            if (atStart) ++parts;
            atStart = false;
        } else {
            return false;
        }
    }
    return !atStart && parts >= 2;
}

}  // namespace

AppLinks AppLinks::fromSettings() {
    AppLinks links;
    engine::Engine* e = engine::Engine::current();
    if (!e) return links;
    const engine::json::Value& document = e->settings().document;
    auto it = document.find("links");
    if (it == document.end() || !it->is_object()) return links;
    // An absent member is normal and keeps its default silently; only one of the wrong type is
    // logged.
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
    if (auto games = it->find("moreGames"); games != it->end()) {
        // The list is taken by position, one entry per button, so a wrong length rejects it whole.
        // With the right length each entry is judged alone, and a bad one keeps the default of its
        // own position.
        if (!games->is_array() || games->size() != links.moreGames.size()) {
            engine::log::warning("Settings: links.moreGames is not a list of four package ids");
        } else {
            for (std::size_t i = 0; i < links.moreGames.size(); ++i) {
                const engine::json::Value& id = (*games)[i];
                if (id.is_string() && isPackageId(id.get<std::string>()))
                    links.moreGames[i] = id.get<std::string>();
                else
                    engine::log::warning("Settings: links.moreGames[" + std::to_string(i) +
                                         "] is no package id; the default stays");
            }
        }
    }
    return links;
}

// The web host is joined directly to a path that begins with a slash, so it has to be given
// without a trailing one, as the default is.
std::string AppLinks::storePage(const std::string& appId, bool storeAppInstalled) const {
    if (storeAppInstalled) return "market://details?id=" + appId;
    return storeWebHost + "/store/apps/details?id=" + engine::escapeUrl(appId);
}
