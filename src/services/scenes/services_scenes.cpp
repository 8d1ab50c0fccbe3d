/*
 * Registers the shared panels with the world by path, once for each theme and, where both games
 * have the panel, once for each game. A path joins the game's panel name and a theme suffix, and
 * the lambda stored under it carries that same game and theme to the build function. The world and
 * the parent object reach a builder only when its lambda is called.
 */
#include "services/scenes/services_scenes.h"

#include "services/scenes/panel_recipes.h"

namespace services::scenes {

namespace {

// The suffix is the enumerator's numeric value, so renumbering Theme renames every template
// registered here.
std::string themed(const std::string& base, Theme theme) {
    return base + "_" + std::to_string(static_cast<int>(theme));
}

}  // namespace

std::string specialPanlPath(bool search, Theme theme) {
    return themed(search ? "Prefabs/Search/SpecialPanl" : "Prefabs/Riddle/SpecialPanl", theme);
}

void registerServicesTemplates(engine::World& world) {
    using Builder = engine::Object* (*)(engine::World&, engine::Object*, PanelGame, Theme);
    const std::pair<const char*, Builder> perGame[] = {{"Shop", &buildShop},
                                                       {"Sales", &buildSales},
                                                       {"Reward", &buildFreeHints},
                                                       {"Daily", &buildDaily},
                                                       {"Rate", &buildRatePanl}};
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        for (PanelGame game : {PanelGame::Riddle, PanelGame::Search}) {
            // The captures are copies, because a stored lambda can run long after these loop
            // variables are gone.
            for (const auto& [base, build] : perGame)
                world.registerTemplate(themed("Dialog/" + panelName(game, base), theme),
                                       [build, game, theme](engine::World& w, engine::Object* p) {
                                           return build(w, p, game, theme);
                                       });
            // Takes the path from the public function, so a screen that asks through it gets the
            // registered name.
            world.registerTemplate(specialPanlPath(game == PanelGame::Search, theme),
                                   [game, theme](engine::World& w, engine::Object* p) {
                                       return buildSpecialPanl(w, p, game, theme);
                                   });
        }
        world.registerTemplate(
            themed("Dialog/Riddle/MoreGame_Rid", theme),
            [theme](engine::World& w, engine::Object* p) { return buildMoreGame(w, p, theme); });
        world.registerTemplate(
            themed("Dialog/Connect/Rate_Con", theme),
            [theme](engine::World& w, engine::Object* p) { return buildConnectRate(w, p, theme); });
    }
}

}  // namespace services::scenes
