/*
 * Registers two templates for each theme, both built by buildCover and differing only in name and
 * colour. Registration and scenes use the same path functions, so the string that registers a
 * template is also the one that finds it. registerDialogPieces has to run on a world before a
 * scene instantiates either path there.
 */
#include "frame/scenes/dialog_pieces.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace frame::scenes {

namespace {

// Space: deep navy; Ocean: a dark sea blue.
constexpr DialogPieceStyle kSpace{engine::Color::bytes(6, 10, 38, 174),
                                  engine::Color::bytes(4, 8, 30, 190)};
constexpr DialogPieceStyle kOcean{engine::Color::bytes(2, 40, 62, 174),
                                  engine::Color::bytes(0, 46, 66, 190)};

std::string themed(const char* base, Theme theme) {
    // The suffix is the theme's numeric value, so the value 1 gives "Dialog/MaskPanel_1";
    // renumbering Theme changes the paths.
    return std::string(base) + "_" + std::to_string(static_cast<int>(theme));
}

// A hidden layer over the whole parent that takes the taps meant for what lies behind it.
engine::Object* buildCover(engine::World& world, engine::Object* parent, const char* name,
                           engine::Color colour) {
    engine::Object* cover = engine::createUiObject(world, name, parent);
    engine::RectTransform& rect = engine::RectTransform::of(*cover);
    // Anchors in opposite corners with zero offsets keep the layer as large as its parent,
    // whatever size that takes.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    engine::Image* image = cover->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(true);
    cover->setActive(false);
    return cover;
}

}  // namespace

const DialogPieceStyle& dialogPieceStyle(Theme theme) {
    // Every value other than Space gets the Ocean style.
    return theme == Theme::Space ? kSpace : kOcean;
}

std::string maskPanelPath(Theme theme) {
    return themed("Dialog/MaskPanel", theme);
}

std::string dialogBackgroundPath(Theme theme) {
    return themed("Prefabs/DialogBackground", theme);
}

void registerDialogPieces(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        const DialogPieceStyle& style = dialogPieceStyle(theme);
        // The colour is captured by value, so the stored builder holds no reference to the style.
        world.registerTemplate(maskPanelPath(theme),
                               [colour = style.mask](engine::World& w, engine::Object* parent) {
                                   return buildCover(w, parent, "MaskPanel", colour);
                               });
        world.registerTemplate(dialogBackgroundPath(theme),
                               [colour = style.dim](engine::World& w, engine::Object* parent) {
                                   return buildCover(w, parent, "DialogBackground", colour);
                               });
    }
}

}  // namespace frame::scenes
