/*
 * Registers the level screen once per theme, together with the templates it is built from, and
 * opens it at a chosen level. Registration has to come first, since openLevelScreen only stores
 * level and pack in vx_ShareClass and then asks the loader for the scene.
 */
#include "cross/scenes/cross_scenes.h"

#include <algorithm>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/log.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/app_services.h"
#include "frame/util/time_check.h"

namespace cross::scenes {

void registerCrossScenes(engine::World& world) {
    // The level screen's dim layer is the shared Cross dialog background.
    if (!world.hasTemplate(frame::scenes::dialogBackgroundPath(Theme::Space)))
        frame::scenes::registerDialogPieces(world);
    registerCrossTemplates(world);
    registerCrossDialogTemplates(world);
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerScene("Game_Cro_" + std::to_string(static_cast<int>(theme)),
                            [theme](engine::World& w) { buildGameScene(w, theme); });
}

void openLevelScreen(int level) {
    if (frame::AppServices* services = frame::AppServices::current())
        services->prepareGame(frame::GameMode::Cross);
    ReadPuzzle_Cro* reader = ReadPuzzle_Cro::Instance();
    // At least 1 even with no levels, since std::clamp needs its lower bound not above the upper.
    const int last = std::max(1, ReadPuzzle_Cro::maxLevel());
    if (level > last)
        engine::log::warning("Cross level " + std::to_string(level) + " does not exist; playing " +
                             std::to_string(last) + ", the last one");
    // Level 0 becomes 1. The pack is looked up from this clamped value, so it must be stored
    // first.
    vx_ShareClass::level = std::clamp(level, 1, last);
    if (reader) vx_ShareClass::Pack = reader->GetPackByLevel(vx_ShareClass::level);
    TimeCheck::TimeStart("Level");
    SceneLoader::LoadScene("Game_Cro");
}

}  // namespace cross::scenes
