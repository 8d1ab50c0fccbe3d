/*
 * Registers the game's templates, dialogs and four scenes with a world, once for each theme, and
 * supplies the small builders that the recipes share. Registration stores recipes under themed
 * names; the objects are made later, when a recipe is run. openLevelScreen is the way into the
 * level screen: it prepares the shared level state and then loads the scene.
 */
#include "connect/scenes/connect_scenes.h"

#include "connect/read_puzzle_con.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"

namespace connect::scenes {

using frame::scenes::art::plate;

// The suffix is the theme's numeric value, so renumbering the enum changes the registered names.
// Registration and lookup should both build their paths here.
std::string templatePath(const std::string& base, Theme theme) {
    return base + "_" + std::to_string(static_cast<int>(theme));
}

void registerConnectScenes(engine::World& world) {
    // The level screen's dialogs sit under the shared mask panel.
    if (!world.hasTemplate(frame::scenes::maskPanelPath(Theme::Space)))
        frame::scenes::registerDialogPieces(world);
    // One template stands for the whole set: if it is present, the world was set up before and a
    // repeated call registers nothing more.
    if (world.hasTemplate(templatePath("Connect/Valuebtn", Theme::Space))) return;
    registerConnectTemplates(world);
    registerConnectDialogs(world);
    registerFinishDialogs(world);
    registerPageTemplates(world);
    registerLevelTemplates(world);
    using Recipe = void (*)(engine::World&, Theme);
    const std::pair<const char*, Recipe> scenes[] = {{"Game_Con", &buildGameScene},
                                                     {"Home_Con", &buildHomeScene},
                                                     {"Page_Con", &buildPageScene},
                                                     {"Level_Con", &buildLevelScene}};
    // The lambdas copy the theme and the function pointer, because the loop variables and the
    // local array are gone by the time a scene is built.
    for (Theme theme : {Theme::Space, Theme::Ocean})
        for (const auto& [name, recipe] : scenes)
            world.registerScene(templatePath(name, theme),
                                [theme, recipe](engine::World& w) { recipe(w, theme); });
}

void registerDialogRecipes(engine::World& world,
                           std::span<const std::pair<const char*, DialogRecipe>> dialogs) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        for (const auto& [name, recipe] : dialogs)
            world.registerTemplate(templatePath(std::string("Dialog/") + name, theme),
                                   [theme, recipe](engine::World& w, engine::Object* p) {
                                       return recipe(w, p, theme);
                                   });
}

engine::Object* box(engine::World& w, const std::string& name, engine::Object* parent,
                    engine::Vec2 position, engine::Vec2 size) {
    return frame::scenes::uiObject(w, name, parent, position, size);
}

engine::Text* text(engine::World& w, const std::string& name, engine::Object* parent,
                   engine::Vec2 position, engine::Vec2 size, const std::string& value, int fontSize,
                   engine::Color colour) {
    return frame::scenes::label(box(w, name, parent, position, size), value, fontSize, colour,
                                engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

engine::Button* roundButton(engine::World& w, const std::string& name, engine::Object* parent,
                            engine::Vec2 position, engine::Vec2 size, engine::Color colour,
                            const std::string& caption, engine::Color captionColour,
                            std::function<void()> onClick) {
    engine::Object* o = box(w, name, parent, position, size);
    // The plate argument is half the height, capped at 44: a button 80 high gets 40, one 140 high
    // gets 44.
    frame::scenes::image(o, plate(size.y / 2 < 44 ? size.y / 2 : 44), colour, true);
    // The label's name is what captionOf searches for. Its font size is 42% of the height, cut to
    // a whole number: 140 gives 58.
    if (!caption.empty())
        text(w, "Text", o, {0, 0}, size, caption, static_cast<int>(size.y * 0.42f), captionColour);
    return frame::scenes::makeButton(o, std::move(onClick));
}

void openLevelScreen(int level) {
    // Has to come first, as packIndexOf looks the level up in the loaded language data. The level
    // and its chapter are then stored before the scene load is requested.
    ReadPuzzle_Con::Init();
    ShareClass::guan = level;
    ShareClass::Pack = ReadPuzzle_Con::packIndexOf(level);
    TimeCheck::TimeStart("Game");
    SceneLoader::LoadScene("Game_Con");
}

}  // namespace connect::scenes
