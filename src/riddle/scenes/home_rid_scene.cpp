// The Riddle home screen "Home_Rid" in either theme: back, settings and shop along the top, the
// game's name, the tree grown from the score with the score below it, and the play button above
// the banner strip.

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/startup_art.h"
#include "riddle/scenes/riddle_menu_art.h"
#include "riddle/scenes/riddle_menu_pieces.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"
#include "riddle/start_control.h"

namespace riddle::scenes {

namespace {

using frame::scenes::bound;

}  // namespace

// Builds in drawing order, since later siblings on the canvas draw over earlier ones: header,
// middle, footer, then the mask. The buttons reach the control through a handle instead of a raw
// pointer.
void buildHomeScene(engine::World& w, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    engine::Object* canvas = menuCanvas(w, look);
    auto* control = w.createObject("StartControl")->addComponent<StartControl>();
    engine::Handle<StartControl> h(control);

    // The title stays empty because the game's name is a larger label of its own further down the
    // header.
    MenuHeader top =
        menuHeader(w, canvas, look, "", bound(h, [](StartControl& c) { c.backbtn(); }));
    // Gets an empty caption at size 0, as the gear picture added next takes its place.
    engine::Button* settings =
        button(w, "Setting", top.header, {-320, -80}, {110, 110}, look.button, "", 0,
               look.buttonText, bound(h, [](StartControl& c) { c.OnSettingBtnClick(); }));
    picture(w, "Icon", &settings->object(), {0, 5}, {76, 76}, gearSprite(), look.buttonText);
    button(w, "Shop", top.header, {430, -80}, {170, 110}, look.hintButton, "SHOP", 42,
           look.buttonText, bound(h, [](StartControl& c) { c.OnShopBtnClick(); }));
    label(w, "Name", top.header, {0, -280}, {900, 180}, "RIDDLE", 150, look.title);

    engine::Object* middle = uiObject(w, "Middle", canvas, {0, 60}, {1080, 900});
    // Made before the tree so that it lies behind it, reaching 50 units past the tree's box on
    // each side.
    picture(w, "TreeGlow", middle, {0, 120}, {660, 660}, discSprite(1),
            look.haloColour.withAlpha(0.35f));
    // Has no sprite yet; the control holds the image to fill it in. Keeping the aspect stops a
    // picture that isn't square from stretching to the 560 by 560 box.
    control->shu = picture(w, "Tree", middle, {0, 120}, {560, 560}, nullptr);
    control->shu->setPreserveAspect(true);
    // Spans -205 to -395, which holds both the caption (-215 to -275) and the score (-265 to
    // -375).
    panel(w, "ScorePlate", middle, {0, -300}, {460, 190}, look.tracedPill, 48);
    label(w, "ScoreCaption", middle, {0, -245}, {420, 60}, "SCORE", 40, look.subtitle);
    control->fen = label(w, "Score", middle, {0, -320}, {420, 110}, "0", 90, look.traced);

    engine::Object* footer = frame::scenes::edgeLine(w, "Footer", canvas, 0);
    // The button is 170 high, so its lower edge stays 65 units above the banner strip.
    button(w, "Play", footer, {0, kBannerStrip + 150}, {600, 170}, look.hintButton, "PLAY", 80,
           look.buttonText, bound(h, [](StartControl& c) { c.selectLevel(); }));

    control->zhengPanl = menuMask(w, canvas, theme);
}

}  // namespace riddle::scenes
