/*
 * Registers the cover's template with the world and supplies the function that builds it: a canvas
 * holding a dark shade and a loading note. Registering builds nothing by itself.
 */
#include "services/scenes/ad_cover_recipe.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/scenes/startup_art.h"
#include "services/ad.h"

namespace services::scenes {
namespace {

// Above any scene's canvas, below the device overlay (30000) that shows the advert.
constexpr int kCoverSortingOrder = 20000;

engine::Object* buildAdCover(engine::World& world, engine::Object* parent) {
    engine::Object* root = engine::createUiObject(world, "ADCover", parent);
    root->addComponent<engine::Canvas>()->setSortingOrder(kCoverSortingOrder);
    root->addComponent<engine::CanvasScaler>();
    engine::Object* shade = frame::scenes::fill(world, "Shade", root);
    engine::Image* image = shade->addComponent<engine::Image>();
    // Alpha 200 of 255 is about 78% black, so the scene still shows through faintly.
    image->setColor(engine::Color::bytes(0, 0, 0, 200));
    // The shade has to be a raycast target, or touches would go through to the scene underneath.
    image->setRaycastTarget(true);
    engine::Object* note = frame::scenes::uiObject(world, "Loading", root, {0, 0}, {700, 90});
    // The escaped bytes are the UTF-8 form of the ellipsis character.
    frame::scenes::label(note, "Loading\xE2\x80\xA6", 48, engine::Color::white().withAlpha(0.9f));
    return root;
}

}  // namespace

void registerAdCover(engine::World& world) {
    world.registerTemplate(AD::kCoverTemplate, &buildAdCover);
}

}  // namespace services::scenes
