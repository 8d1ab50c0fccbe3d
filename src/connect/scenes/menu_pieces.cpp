/*
 * Assembles the parts that the menu screens share from boxes, images and labels, and connects them
 * to the components that run them. A screen calls menuCanvas first, since the other pieces need a
 * parent under its canvas. The counters put their component on the plate itself and point its
 * fields at the children just made. screenList builds on scrollList and replaces its fixed size
 * with one that follows the screen. Nothing is kept between calls: results go back as pointers or
 * into component fields.
 */
#include "connect/scenes/menu_pieces.h"

#include "connect/scenes/connect_scenes.h"
#include "connect/suye.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "frame/scenes/burst_particles.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "services/scjinbi.h"

namespace connect::scenes {

namespace art = frame::scenes::art;

engine::Object* coinCounter(engine::World& w, engine::Object* parent, const ConnectLook& look,
                            Theme theme, engine::Vec2 position) {
    engine::Object* coins = box(w, "Coins", parent, position, {260, 96});
    frame::scenes::image(coins, art::plate(48), look.wheel, true);
    auto* counter = coins->addComponent<scjinbi>();
    // The glow starts with alpha 0, so it is there but unseen until the counter raises it.
    counter->jinbiyun = frame::scenes::image(box(w, "Glow", coins, {-100, 0}, {120, 120}),
                                             art::glow(), look.coin.withAlpha(0));
    frame::scenes::image(box(w, "Icon", coins, {-100, 0}, {70, 70}), art::disc(), look.coin);
    counter->jinbitext = text(w, "Text", coins, {30, 0}, {180, 90}, "", 48, look.title);
    // The flying coin hangs under the counter's parent, not under the counter, and stays inactive
    // until needed. Its template has to be registered for this theme beforehand.
    engine::Object* flying = w.instantiate(templatePath("Connect/Coin", theme), parent);
    flying->setActive(false);
    counter->jibiArc = flying;
    return coins;
}

suye* leafCounter(engine::World& w, engine::Object* parent, const ConnectLook& look,
                  engine::Vec2 position) {
    engine::Object* leaves = box(w, "Leaves", parent, position, {200, 96});
    frame::scenes::image(leaves, art::plate(48), look.wheel, true);
    auto* tree = leaves->addComponent<suye>();
    engine::Object* leafIcon = box(w, "Icon", leaves, {-60, 0}, {64, 64});
    frame::scenes::image(leafIcon, art::disc(), look.leaf);
    // The component keeps the icon's object, not its image.
    tree->yeimage = leafIcon;
    tree->suyenum = text(w, "Text", leaves, {30, 0}, {130, 90}, "", 44, look.title);
    return tree;
}

engine::ParticleSystem* sparkles(engine::World& w, const std::string& name, engine::Object* parent,
                                 engine::Color colour, int count, float speed) {
    auto* particles = frame::scenes::burstParticles(w, name, parent, art::glow(), colour);
    auto& s = particles->settings;
    s.duration = 0.2f;
    // The whole burst leaves at time 0, and maxParticles equals its count, so a second burst has
    // no room while the first is still alive.
    s.bursts.push_back({0, count});
    s.startLifetime = {0.6f, 1.2f};
    // Speeds spread from 40 percent of the given speed up to all of it: 500 gives 200 to 500.
    s.startSpeed = {speed * 0.4f, speed};
    s.startSize = {14, 34};
    s.maxParticles = count;
    s.shapeRadius = 40;
    return particles;
}

engine::RectTransform* scrollList(engine::World& w, engine::Object* parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::RectTransform** viewport) {
    engine::Object* view = box(w, "Scroll", parent, position, size);
    // The image is invisible but still takes the pointer, so a drag that starts in a gap between
    // entries reaches the list.
    frame::scenes::image(view, nullptr, engine::Color::bytes(0, 0, 0, 0))->setRaycastTarget(true);
    view->addComponent<engine::RectMask>();
    auto* scroll = view->addComponent<engine::ScrollView>();
    scroll->movementType = engine::ScrollView::MovementType::Elastic;
    // The content starts as large as the viewport; the caller has to set its height, or there is
    // nothing to scroll.
    engine::Object* content = box(w, "Content", view, {0, 0}, {size.x, size.y});
    engine::RectTransform& rect = engine::RectTransform::of(*content);
    // Anchored and pivoted at the top, the content keeps its upper edge in place when its height
    // changes.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, 0});
    scroll->setContent(&rect);
    if (viewport) *viewport = &engine::RectTransform::of(*view);
    return &rect;
}

engine::Object* menuCanvas(engine::World& w, Theme theme) {
    engine::Object* sound = w.createObject("PlaySound");
    sound->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();
    engine::Object* canvas = frame::scenes::sceneCanvas(w);
    frame::scenes::buildBackground(w, canvas, theme);
    return canvas;
}

engine::RectTransform* screenList(engine::World& w, engine::Object* canvas,
                                  engine::RectTransform** viewport) {
    engine::Object* area = frame::scenes::fill(w, "List", canvas);
    engine::RectTransform& areaRect = engine::RectTransform::of(*area);
    // Leaves 40 free at the bottom and 190 at the top. A header button 100 high at -90 ends at
    // -140, so 50 remain before the list.
    areaRect.setOffsetMin({0, 40});
    areaRect.setOffsetMax({0, -190});
    engine::RectTransform* view = nullptr;
    // The height of 0 is only a start: the anchors and offsets below stretch the viewport over the
    // area. The content keeps its own width of 1080 and a height of 0 until it is sized.
    engine::RectTransform* content = scrollList(w, area, {0, 0}, {1080, 0}, &view);
    view->setAnchors({0, 0}, {1, 1});
    view->setOffsetMin({0, 0});
    view->setOffsetMax({0, 0});
    if (viewport) *viewport = view;
    return content;
}

}  // namespace connect::scenes
