// The Connect home screen "Home_Con" in either theme: back to the selection, the coin counter with
// the shop, the game's badge and name, the tree on its island (with its shadow in the Space
// theme) and the leaf count, Play, the settings button, and the mask that holds the dialogs.

#include "connect/home_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_pieces.h"
#include "connect/suye.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/state/game_resources.h"

namespace connect::scenes {

namespace {

using engine::Object;
namespace art = frame::scenes::art;

}  // namespace

void buildHomeScene(engine::World& w, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* canvas = menuCanvas(w, theme);

    // The leaf total is counted before the controller takes the tree's picture.
    Object* header = frame::scenes::edgeLine(w, "Header", canvas, 1);
    suye* tree = leafCounter(w, header, look, {-250, -90});

    Object* controlObject = w.createObject("Startcontrol");
    auto* control = controlObject->addComponent<space_Startcontrol>();
    engine::Handle<space_Startcontrol> self(control);

    roundButton(w, "Back", header, {-460, -90}, {110, 100}, look.button, "<", look.buttonText,
                bound(self, [](space_Startcontrol& c) { c.backbtn(); }));
    coinCounter(w, header, look, theme, {300, -90});
    roundButton(w, "Shop", header, {470, -90}, {96, 96}, look.accent, "+", look.accentText,
                bound(self, [](space_Startcontrol& c) { c.OnShopBtnClick(); }));

    Object* badge = frame::scenes::buildGameBadge(w, canvas, frame::GameMode::Connect, theme, 220);
    engine::RectTransform::of(*badge).setAnchoredPosition({0, 640});
    frame::scenes::shadowedLabel(w, "Name", canvas, {0, 460}, {900, 130}, "Connect", 110,
                                 look.title, engine::Color::black().withAlpha(0.35f));

    // The island the tree stands on; in Space the tree casts a shadow.
    Object* island = box(w, "Island", canvas, {0, 20}, {700, 700});
    frame::scenes::image(
        island, art::glow(),
        look.ocean ? look.tileFound.withAlpha(0.6f) : look.keyGlow.withAlpha(0.35f));
    if (!look.ocean) {
        Object* shadow = box(w, "Shadow", island, {24, -30}, {460, 460});
        control->suying = frame::scenes::image(shadow, GameResources::Load("shu1"),
                                               engine::Color::black().withAlpha(0.35f));
        tree->suying = control->suying;
    }
    Object* picture = box(w, "Tree", island, {0, 0}, {460, 460});
    control->su =
        frame::scenes::image(picture, GameResources::Load("shu1"), engine::Color::white());
    tree->su = control->su;

    engine::Button* play =
        roundButton(w, "Play", canvas, {0, -480}, {520, 170}, look.accent, "PLAY", look.accentText,
                    bound(self, [](space_Startcontrol& c) { c.play(); }));
    if (Object* caption = play->object().find("Text"))
        control->playText = caption->getComponent<engine::Text>();

    Object* footer = frame::scenes::edgeLine(w, "Footer", canvas, 0);
    roundButton(w, "Setting", footer, {0, 300}, {130, 130}, look.button, "=", look.buttonText,
                bound(self, [](space_Startcontrol& c) { c.OnSettingBtnClick(); }));

    control->zhepanl = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

}  // namespace connect::scenes
