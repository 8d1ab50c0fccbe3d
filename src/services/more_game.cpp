/*
 * Loads the list of other apps from the settings and opens the store page of the one whose button
 * is pressed. awake fills games, which gamebtn then indexes.
 */
#include "services/more_game.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/state/app_links.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "services/flurry_manager.h"
#include "services/stored_dates.h"

void MoreGame::awake() {
    games = AppLinks::fromSettings().moreGames;
}

void MoreGame::gamebtn(int n) {
    // An index outside the list is ignored before it can be logged or used as a subscript.
    if (n < 0 || n >= static_cast<int>(games.size())) return;
    FlurryManager::LogEvent("[More Game]" + std::to_string(n));
    services::click();
    engine::AndroidRuntime* android = frame::DeviceLink::android();
    // Both checks are needed: the platform setting must be Android and a runtime must exist to
    // open the page.
    if (!android || engine::Engine::current()->settings().platform != engine::Platform::Android) {
        engine::log::info("MoreGame: no store to open off a phone");
        return;
    }
    ShareClass::isSuccessAd = true;
    const std::string& id = games[static_cast<std::size_t>(n)];
    android->openUrl(
        AppLinks::fromSettings().storePage(id, android->isPackageInstalled(RtUtil::kStoreApp)));
}

void MoreGame::OnCloseBtnClick() {
    services::click();
    Close();
}
