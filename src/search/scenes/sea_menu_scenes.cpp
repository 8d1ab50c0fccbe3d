/*
 * Registers the two menu screens once for each theme and draws the small pieces they share.
 * Templates go into the world before the scenes, and the two outside sets are added only if they
 * are not there yet. A scene is registered as a function that calls its builder, so nothing of it
 * is built during registration. The padlock and the star are computed pixel by pixel as distances
 * to an edge, negative inside, which become the alpha of a white sprite.
 */
#include "search/scenes/sea_menu_scenes.h"

#include <cmath>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raster.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "search/rounded_rectangle.h"
#include "services/scenes/services_scenes.h"

namespace search::scenes {

using namespace frame::scenes;

engine::Object* roundButton(engine::World& world, const std::string& name, engine::Object* parent,
                            engine::Vec2 position, const std::string& text, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    engine::Object* button = uiObject(world, name, parent, position, {150, 150});
    image(button, art::disc(), style.quietButton)->setRaycastTarget(true);
    label(fill(world, "Label", button), text, 52, style.quietButtonText,
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    return button;
}

engine::SpritePtr padlock() {
    return engine::shadedSprite("search/Menus", "padlock", 96, 112, 0, [](float x, float y) {
        // A body with rounded corners under a shackle (a half ring).
        const float body = engine::roundedRectDistance(x, y, 14, 50, 82, 108, 10);
        // Distance to a ring about (48, 48) covering radii 17 to 31. At (48, 24) it is |24 - 24| -
        // 7 = -7, well inside.
        const float ring = std::abs(std::hypot(x - 48, y - 48) - 24) - 7;
        // The ring is kept down to y = 52, two below the body's top at 50, so the two overlap
        // without a gap. 1e3 lies far outside and gives no coverage.
        const float shackle = y <= 52 ? ring : 1e3f;
        const float keyhole = std::hypot(x - 48, y - 76) - 8;
        const float coverage = std::max(engine::edgeCoverage(body), engine::edgeCoverage(shackle));
        return engine::Color::white().withAlpha(coverage * (1 - engine::edgeCoverage(keyhole)));
    });
}

engine::SpritePtr starSprite() {
    return engine::shadedSprite("search/Menus", "star", 128, 128, 0, [](float x, float y) {
        // A five-pointed star: the distance to its edge, by the angle within one point.
        constexpr float kPi = 3.14159265f;
        const float dx = x - 64, dy = 64 - y;
        const float r = std::hypot(dx, dy);
        const float sector = 2 * kPi / 5;
        float a = std::atan2(dx, dy);
        // fmod keeps the sign of a negative angle, so a sector is added before the second fmod.
        // The result lies between -36 and 36 degrees: -10 becomes 62, then 26.
        a = std::fmod(std::fmod(a, sector) + sector, sector) - sector / 2;
        const float outer = 60, inner = 25;
        // The edge from the point (angle 0, outer) to the notch (half a sector, inner).
        const engine::Vec2 tip{0, outer};
        const engine::Vec2 notch{inner * std::sin(sector / 2), inner * std::cos(sector / 2)};
        const engine::Vec2 p{std::abs(r * std::sin(a)), r * std::cos(a)};
        const engine::Vec2 edge{notch.x - tip.x, notch.y - tip.y};
        // The abs in p mirrors the sector, so one edge serves both halves. At the centre this is
        // about 14.7 * -60 = -882; divided by the edge length 42.4 it gives about -21, inside.
        const float cross = edge.x * (p.y - tip.y) - edge.y * (p.x - tip.x);
        const float distance = cross / edge.length();
        return engine::Color::white().withAlpha(engine::edgeCoverage(distance));
    });
}

engine::Object* roundedPanel(engine::World& world, const std::string& name, engine::Object* parent,
                             engine::Vec2 position, engine::Vec2 size, engine::Color colour,
                             float radio) {
    engine::Object* panel = uiObject(world, name, parent, position, size);
    image(panel, nullptr, colour)->setRaycastTarget(false);
    panel->addComponent<UIRadiusRectangle>()->Radio = radio;
    return panel;
}

void registerSeaMenuScenes(engine::World& world) {
    // One Space template stands for the whole set: if it is present, the set is not registered
    // again.
    if (!world.hasTemplate(maskPanelPath(Theme::Space))) registerDialogPieces(world);
    if (!world.hasTemplate(services::scenes::specialPanlPath(true, Theme::Space)))
        services::scenes::registerServicesTemplates(world);
    registerRowTemplates(world);
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        // The theme's number is part of the scene name, so renumbering the enum renames the
        // scenes.
        const std::string suffix = "_" + std::to_string(static_cast<int>(theme));
        world.registerScene("Home_Sea" + suffix,
                            [theme](engine::World& w) { buildHomeScene(w, theme); });
        world.registerScene("Level_Sea" + suffix,
                            [theme](engine::World& w) { buildLevelScene(w, theme); });
    }
}

}  // namespace search::scenes
