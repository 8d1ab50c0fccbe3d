/*
 * Names the start-up scenes and templates and registers their builders with the world.
 * Registration builds nothing: it stores callbacks under names, and the world runs them when a
 * scene or template is wanted. The path functions are used for registering too, so callers that go
 * through them get matching names.
 */
#include "frame/scenes/startup_scenes.h"

namespace frame::scenes {

namespace {

// Appends the theme's integer value, so a theme with value 1 gives "SelectMode_1". Renumbering the
// enum would change these names.
std::string themed(const char* base, Theme theme) {
    return std::string(base) + "_" + std::to_string(static_cast<int>(theme));
}

}  // namespace

std::string selectModeScene(Theme theme) {
    return themed("SelectMode", theme);
}

std::string themeChangePath(Theme theme) {
    return themed("Dialog/ThemeChange", theme);
}

std::string updatePanelPath(Theme theme) {
    return themed("Dialog/UpdatePanel", theme);
}

std::string jumpToConnectPath(Theme theme) {
    return themed("Prefabs/JumpToConnect", theme);
}

std::string jumpToCrossPath(Theme theme) {
    return themed("Prefabs/JumpToCross", theme);
}

void registerStartupScenes(engine::World& world, SplashExtras extras) {
    // `extras` is captured by copy because the build runs after this function has returned; an
    // empty one is skipped.
    world.registerScene("Splash", [extras](engine::World& w) {
        buildSplash(w);
        if (extras) extras(w);
    });
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        world.registerScene(selectModeScene(theme),
                            [theme](engine::World& w) { buildSelectMode(w, theme); });
        world.registerTemplate(
            themeChangePath(theme),
            [theme](engine::World& w, engine::Object* p) { return buildThemeChange(w, p, theme); });
        world.registerTemplate(
            updatePanelPath(theme),
            [theme](engine::World& w, engine::Object* p) { return buildUpdatePanel(w, p, theme); });
        world.registerTemplate(jumpToConnectPath(theme),
                               [theme](engine::World& w, engine::Object* p) {
                                   return buildJumpButton(w, p, theme, false);
                               });
        world.registerTemplate(jumpToCrossPath(theme),
                               [theme](engine::World& w, engine::Object* p) {
                                   return buildJumpButton(w, p, theme, true);
                               });
    }
}

}  // namespace frame::scenes
