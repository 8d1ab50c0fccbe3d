/*
 * Builds a shared panel's name from the mode stored in the preferences, read afresh on each call.
 */
#include "frame/dialogs/shared_panels.h"

#include "engine/engine.h"

namespace frame {

namespace {

constexpr const char* kLastModeKey = "LastModeSelect";
constexpr int kSearchMode = 2;

}  // namespace

bool searchIsLastMode() {
    engine::Engine* e = engine::Engine::current();
    // Without a current engine or a stored mode (-1) this is false, which selects Riddle.
    return e && e->prefs().getInt(kLastModeKey, -1) == kSearchMode;
}

std::string sharedPanelName(std::string_view base) {
    const bool search = searchIsLastMode();
    return std::string(search ? "Search/" : "Riddle/") + std::string(base) +
           (search ? "_Sea" : "_Rid");
}

}  // namespace frame
