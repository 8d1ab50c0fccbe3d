/*
 * Puts the Riddle templates and scenes into the world by name, and starts a level from its number.
 * Each scene is registered as a closure over its theme and builder, under a name ending in the
 * theme's number. Starting a level goes through static fields, which are filled before the scene
 * loads.
 */
#include "riddle/scenes/riddle_scenes.h"

#include "frame/scenes/dialog_pieces.h"
#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "riddle/board_layout.h"
#include "riddle/guanbtn.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "services/scenes/services_scenes.h"

namespace riddle::scenes {

// Each guard probes one Space template and takes it as proof that the whole shared set is
// registered, so the shared sets are not registered a second time.
void registerRiddleScenes(engine::World& world) {
    // The level screen's dialogs sit under the shared mask panel.
    if (!world.hasTemplate(frame::scenes::maskPanelPath(Theme::Space)))
        frame::scenes::registerDialogPieces(world);
    registerRiddleTemplates(world);
    registerEffectTemplates(world);
    // The shop and the other panels Riddle shares with Search.
    if (!world.hasTemplate(services::scenes::specialPanlPath(false, Theme::Space)))
        services::scenes::registerServicesTemplates(world);
    // Has to stay below the services' templates.
    registerOffsalesTemplates(world);
    registerPageTemplates(world);
    registerLevelTemplates(world);
    registerSettingTemplate(world);
    using Build = void (*)(engine::World&, Theme);
    const std::pair<const char*, Build> scenes[] = {{"Home_Rid_", buildHomeScene},
                                                    {"Page_Rid_", buildPageScene},
                                                    {"Level_Rid_", buildLevelScene},
                                                    {"Game_Rid_", buildGameScene}};
    // The closure copies `theme` and `build`, since the loop variables are gone by the time a
    // scene is built.
    for (const auto& [name, build] : scenes)
        for (Theme theme : {Theme::Space, Theme::Ocean})
            world.registerScene(name + std::to_string(static_cast<int>(theme)),
                                [theme, build](engine::World& w) { build(w, theme); });
}

void openLevelScreen(int level) {
    ReadPuzzle_Rid::Init();
    Guanbtn::Gnum = level;
    // The pack comes from the level and the grid class from the pack, so these two lines cannot
    // swap.
    Pagebtn::pnum = packOfLevel(level);
    Pagebtn::level = gridClassOfPack(Pagebtn::pnum);
    TimeCheck::TimeStart("Level");
    SceneLoader::LoadScene("Game_Rid");
}

}  // namespace riddle::scenes
