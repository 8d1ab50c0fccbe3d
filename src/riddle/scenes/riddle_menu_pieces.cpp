/*
 * Builds the pieces that the Riddle menu screens share: canvas with sound and sky, header, shop
 * place, scrolling list and mask. A screen starts with menuCanvas and passes the returned canvas
 * to the other builders, while shopPlace takes the header made by menuHeader. The small result
 * structs hand back the parts a caller still has to fill or switch.
 */
#include "riddle/scenes/riddle_menu_pieces.h"

#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "riddle/scenes/riddle_widgets.h"
#include "services/scenes/services_scenes.h"

namespace riddle::scenes {

engine::Object* menuCanvas(engine::World& w, const RiddleLook& look) {
    engine::Object* sound = w.createObject("PlaySound");
    sound->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();
    engine::Object* canvas = frame::scenes::sceneCanvas(w);
    sky(w, canvas, look);
    return canvas;
}

MenuHeader menuHeader(engine::World& w, engine::Object* canvas, const RiddleLook& look,
                      const std::string& title, std::function<void()> onBack) {
    MenuHeader out;
    out.header = frame::scenes::edgeLine(w, "Header", canvas, 1);
    button(w, "Back", out.header, {-455, -80}, {120, 110}, look.button, "<", 64, look.buttonText,
           std::move(onBack));
    out.title = label(w, "Title", out.header, {0, -80}, {560, 110}, title, 72, look.title);
    // Lets a long title shrink to fit its box, with 40 as the lower limit, instead of running into
    // the buttons beside it.
    out.title->setBestFit(true, 40);
    return out;
}

ShopPlace shopPlace(engine::World& w, engine::Object* header, const RiddleLook& look, Theme theme,
                    std::function<void()> onShop) {
    ShopPlace out;
    engine::Button* shop = button(w, "Shop", header, {430, -80}, {170, 110}, look.hintButton,
                                  "SHOP", 42, look.buttonText, std::move(onShop));
    out.shop = &shop->object();
    // The shop button and the offer share one place at (430, -80). The button starts hidden so
    // that the two do not overlap.
    out.shop->setActive(false);
    out.offer = w.instantiate(services::scenes::specialPanlPath(false, theme), header);
    engine::RectTransform::of(*out.offer).setAnchoredPosition({430, -80});
    return out;
}

ScrollList scrollList(engine::World& w, engine::Object* canvas, float height) {
    ScrollList out;
    engine::Object* viewport = engine::createUiObject(w, "Viewport", canvas);
    out.viewport = &engine::RectTransform::of(*viewport);
    out.viewport->setAnchors({0, 0}, {1, 1});
    // With the anchors stretched over the canvas, these offsets are margins: the banner's strip
    // stays free at the bottom and the header's depth at the top.
    out.viewport->setOffsetMin({0, kBannerStrip});
    out.viewport->setOffsetMax({0, -kHeaderDepth});
    // Clear, but it catches drags that start between the rows.
    auto* catcher = viewport->addComponent<engine::Image>();
    catcher->setColor(engine::Color::clear());
    // The mask clips the rows to the viewport, and its own graphic is not drawn.
    viewport->addComponent<engine::Mask>()->setShowMaskGraphic(false);

    engine::Object* content = engine::createUiObject(w, "Grid", viewport);
    out.content = &engine::RectTransform::of(*content);
    out.content->setAnchors({0.5f, 1}, {0.5f, 1});
    // Pinned by its top edge, the content grows downwards: a larger `height` adds room below and
    // the first row stays at the top.
    out.content->setPivot({0.5f, 1});
    out.content->setSizeDelta({1080, height});
    out.content->setAnchoredPosition({0, 0});

    auto* scroll = viewport->addComponent<engine::ScrollView>();
    scroll->setContent(out.content);
    scroll->setViewport(out.viewport);
    return out;
}

engine::Object* menuMask(engine::World& w, engine::Object* canvas, Theme theme) {
    return w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

// Works on a copy, because the looks are shared and constant. The rim of 10 is wider than that of
// the theme tiles, which have 2 to 7.
TileArt highlighted(const TileArt& art, engine::Color rim) {
    TileArt out = art;
    out.rim = rim;
    out.rimWidth = 10;
    return out;
}

}  // namespace riddle::scenes
