// The start-up scene: a dark base under both themes' backgrounds (the start-up shows the stored
// theme's), each with the app's name and the four games' badges, and one progress bar over them.

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "frame/scenes/startup_art.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/startup/game_data.h"

namespace frame::scenes {

namespace {

using engine::Color;
using engine::Object;

constexpr float kBadge = 150;
constexpr float kBadgePitch = 190;
constexpr float kBarWidth = 760;
constexpr float kBarHeight = 44;

Object* themedFront(engine::World& world, Object* canvas, Theme theme, const char* name) {
    const StartupStyle& style = startupStyle(theme);
    Object* bg = buildBackground(world, canvas, theme, name);
    shadowedLabel(world, "Title", bg, {0, 300}, {1000, 190}, "Word Games", 140, style.title,
                  style.titleShadow);
    Object* row = uiObject(world, "Games", bg, {0, 20}, {4 * kBadgePitch, kBadge});
    for (int i = 0; i < 4; ++i) {
        Object* badge = buildGameBadge(world, row, static_cast<GameMode>(i), theme, kBadge);
        engine::RectTransform::of(*badge).setAnchoredPosition(
            {(static_cast<float>(i) - 1.5f) * kBadgePitch, 0});
    }
    Object* names = uiObject(world, "Names", bg, {0, -130}, {1000, 70});
    label(names, "Connect \xC2\xB7 Cross \xC2\xB7 Search \xC2\xB7 Riddle", 46, style.subtitle);
    bg->setActive(false);
    return bg;
}

}  // namespace

void buildSplash(engine::World& world) {
    Object* canvas = sceneCanvas(world);

    // Until the start-up has read the theme (its first frame), neither background shows.
    Object* space = themedFront(world, canvas, Theme::Space, "BG_Space");
    Object* ocean = themedFront(world, canvas, Theme::Ocean, "BG_Ocean");

    Object* track = uiObject(world, "ProgressTrack", canvas, {0, -620}, {kBarWidth, kBarHeight});
    image(track, art::plate(22), Color::white().withAlpha(0.28f), true);
    Object* barObject =
        uiObject(world, "Progress", track, {0, 0}, {kBarWidth - 12, kBarHeight - 12});
    engine::Image* bar = image(barObject, art::capsule(), Color::bytes(255, 206, 70));
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    bar->setFillOrigin(0);
    bar->setFillAmount(0);
    Object* loading = uiObject(world, "Loading", canvas, {0, -700}, {600, 70});
    label(loading, "Loading\xE2\x80\xA6", 44, Color::white().withAlpha(0.85f));

    auto* data = world.createObject("GameData")->addComponent<GameData>();
    data->BGs = {space, ocean};
    data->progressBar = bar;
}

}  // namespace frame::scenes
