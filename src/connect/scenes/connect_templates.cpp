// The templates of the Connect level screen in both themes: an answer tile, a wheel key, a trace
// segment, a flying letter, a bonus-word row, a praise picture, a flying coin and leaf, the hint
// sparkle and the free-coins panel.

#include "connect/epanl.h"
#include "connect/guli.h"
#include "connect/hint_button.h"
#include "connect/key_btn.h"
#include "connect/lines.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/valuebtn.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/fx/arc_move.h"
#include "frame/scenes/burst_particles.h"
#include "frame/scenes/startup_art.h"
#include "services/space_freepanl.h"

namespace connect::scenes {

namespace {

using engine::Object;
using frame::scenes::image;
namespace art = frame::scenes::art;

// Shared by the tile, praise and sparkle templates, which differ only in colour. It takes the
// system that burstParticles made and replaces its timing, speed, size and count, so a caller that
// wants something else must change the returned system's settings afterwards, as buildSparkle
// does.
engine::ParticleSystem* burst(engine::World& w, Object* parent, engine::Color colour) {
    auto* particles = frame::scenes::burstParticles(w, "Burst", parent, art::glow(), colour);
    auto& s = particles->settings;
    s.duration = 0.1f;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {120, 320};
    s.startSize = {10, 24};
    s.maxParticles = 24;
    s.shapeRadius = 20;
    return particles;
}

// Builds one answer tile and hands its parts to the Valuebtn on the root. The letter text starts
// empty, so a fresh copy shows a blank plate in the empty tint until it is given a letter.
Object* buildTile(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "Valuebtn", parent, {0, 0}, {120, 120});
    engine::RectTransform& rect = engine::RectTransform::of(*root);
    // Both anchors sit on the parent's top left corner, so a tile's position is measured from
    // there and rows further down have a smaller y. The answer panel in the game scene uses the
    // same corner as its pivot.
    rect.setAnchors({0, 1}, {0, 1});
    auto* tile = root->addComponent<Valuebtn>();
    tile->ocean = look.ocean;
    tile->rect = &rect;
    engine::Image* face = image(root, art::plate(22), engine::Color::white(), true);
    tile->im = face;
    // The sprite pair holds the same plate twice because the state is told by colour alone. The
    // tint pair runs empty, then found; keep that order when changing either pair.
    tile->sp = {art::plate(22), art::plate(22)};
    tile->tint = {look.tileEmpty, look.tileFound};
    // The plate is white; the tint says whether the tile is found.
    face->setColor(look.tileEmpty);
    image(frame::scenes::fill(w, "Edge", root), art::ring(3, 22), look.tileEdge, true);
    Object* letter = frame::scenes::fill(w, "Text", root);
    tile->text = frame::scenes::label(letter, "", 72, look.keyLetter,
                                      engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // Glow and disc share one parent, so switching this object shows or hides both together. It
    // starts hidden, and xingying points at the glow's image inside it, which cannot be seen while
    // the parent is off.
    Object* star = box(w, "Star", root, {0, 0}, {120, 120});
    tile->xingying = image(box(w, "Glow", star, {0, 0}, {110, 110}), art::glow(), look.star);
    image(box(w, "Star", star, {0, 0}, {56, 56}), art::disc(), look.star);
    star->setActive(false);
    tile->xingpanl = star;
    // The burst hangs from the tile's root and not from the star, so it does not depend on the
    // star being active.
    tile->liziobj = burst(w, root, look.star);
    return root;
}

// Builds one wheel key. The root carries the keyBtn and its rectangle but no picture; the glow,
// the face and the letter are children that the component reaches through its fields.
Object* buildKey(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "Keybtn", parent, {0, 0}, {150, 150});
    auto* key = root->addComponent<keyBtn>();
    key->Rect = &engine::RectTransform::of(*root);
    key->ocean = look.ocean;
    // At 200 across behind a face of 150, the glow reaches 25 units beyond the disc on each side.
    engine::Image* glow =
        image(box(w, "Glow", root, {0, 0}, {200, 200}), art::glow(), look.keyGlow);
    // The object is switched off, not the image component, so whoever shows the glow has to
    // activate the object that yinimage belongs to.
    glow->object().setActive(false);
    key->yinimage = glow;
    Object* face = box(w, "Face", root, {0, 0}, {150, 150});
    engine::Image* faceImage = image(face, art::disc(), look.key);
    // Pointer hits are taken by the face disc. The larger glow is not made a target here, so the
    // touch area does not follow its size.
    faceImage->setRaycastTarget(true);
    key->keyimage = faceImage;
    key->sp = {art::disc(), art::disc()};
    key->tint = {look.key, look.keySelected};
    key->text = text(w, "Text", root, {0, 0}, {150, 150}, "", 84, look.keyLetter);
    // The order matches tint: the plain letter colour first, the one for a selected key second.
    // The pair is filled in both themes, while the ocean flag above tells the component which
    // theme it is in.
    key->oceanLetter = {look.keyLetter, engine::Color::white()};
    return root;
}

// Builds one straight piece of the trace with zero width. Its length comes later through mRec, and
// the band and glow stretch with the root, so only the root needs resizing.
Object* buildSegment(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "sline", parent, {0, 0}, {0, 200});
    engine::RectTransform& rect = engine::RectTransform::of(*root);
    // With the pivot in the middle of the left edge, a segment grows away from its starting point
    // and turns about it. A centred pivot would make it grow both ways and leave the key it starts
    // from.
    rect.setPivot({0, 0.5f});
    auto* segment = root->addComponent<sline>();
    segment->mRec = &rect;
    Object* band = frame::scenes::fill(w, "Band", root);
    // Insets of 82 at the bottom and top of a root 200 high leave a band 36 thick. The glow below
    // uses 70 and comes out 60 thick, 12 wider on each side. The horizontal insets are zero, so
    // both take the root's full length.
    engine::RectTransform::of(*band).setOffsetMin({0, 82});
    engine::RectTransform::of(*band).setOffsetMax({0, -82});
    image(band, nullptr, look.trace);
    Object* glow = frame::scenes::fill(w, "Glow", root);
    engine::RectTransform::of(*glow).setOffsetMin({0, 70});
    engine::RectTransform::of(*glow).setOffsetMax({0, -70});
    // The glow is present from the start but fully transparent; raising the alpha of yin brings it
    // out.
    segment->yin = image(glow, nullptr, look.traceGlow.withAlpha(0));
    return root;
}

// The template is the text object itself, without a wrapper or a component of this module, so
// whoever copies it works directly with the Text.
Object* buildLetter(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    engine::Text* letter = text(w, "Letter", parent, {0, 0}, {100, 100}, "", 80,
                                look.ocean ? look.keyLetter : look.displayText);
    return &letter->object();
}

// Pivoted at the middle of its left edge, a row is placed by where its text begins and by its
// centre line. The label sits on the root itself, so there is no child to look up.
Object* buildRow(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "Etextp", parent, {0, 0}, {230, 70});
    engine::RectTransform::of(*root).setAnchors({0, 1}, {0, 1});
    engine::RectTransform::of(*root).setPivot({0, 0.5f});
    auto* row = root->addComponent<Etextps>();
    row->text = frame::scenes::label(root, "", 40, look.dialogText, engine::TextAnchor::MiddleLeft,
                                     engine::FontStyle::Bold);
    return root;
}

// The picture has no sprite yet. Because its aspect is kept, whatever is assigned fits inside 600
// by 200 without distortion: a square one is drawn 200 by 200.
Object* buildPraise(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "guliimage", parent, {0, 60}, {600, 200});
    auto* picture = root->addComponent<guliimage>();
    picture->im = image(root, nullptr, engine::Color::white());
    picture->im->setPreserveAspect(true);
    picture->p = burst(w, root, look.star);
    picture->p1 = burst(w, root, look.accent);
    // The template is built switched off, so a copy has to be activated before its picture or its
    // two bursts can be seen.
    root->setActive(false);
    return root;
}

// Makes both the coin and the leaf, which differ in name and colour only. ArcMove is added without
// a path; the flight has to be set up on the copy.
Object* flyer(engine::World& w, Object* parent, const std::string& name, engine::Color colour) {
    Object* root = box(w, name, parent, {0, 0}, {70, 70});
    image(root, art::disc(), colour);
    image(box(w, "Shine", root, {-10, 12}, {24, 24}), art::glow(), engine::Color::white());
    root->addComponent<ArcMove>();
    return root;
}

Object* buildSparkle(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "Sparkle", parent, {0, 0}, {10, 10});
    auto* sparkle = root->addComponent<hintScal>();
    engine::ParticleSystem* a = burst(w, root, look.star);
    engine::ParticleSystem* b = burst(w, root, engine::Color::white());
    // Both bursts are told to play on awake, so a copy of the sparkle needs no separate call to
    // start them.
    a->settings.playOnAwake = b->settings.playOnAwake = true;
    sparkle->lizi1 = &a->object();
    sparkle->lizi2 = &b->object();
    return root;
}

Object* buildFreePanel(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = box(w, "Freepanl", parent, {0, 0}, {900, 810});
    auto* panel = root->addComponent<space_Freepanl>();
    frame::scenes::plateImage(w, root, look.dialog, look.dialogEdge, 6, 44);
    text(w, "Title", root, {0, 320}, {800, 100}, "FREE COINS", 64, look.dialogTitle);
    // The button handlers capture this handle instead of the raw panel pointer and test what get()
    // returns, so a click that finds no panel does nothing.
    engine::Handle<space_Freepanl> self(panel);
    engine::Button* video = roundButton(w, "Video", root, {0, 120}, {600, 140}, look.accent, "",
                                        look.accentText, [self] {
                                            if (space_Freepanl* p = self.get()) p->jili();
                                        });
    panel->jiliobj = video;
    panel->Freebtn = video->object().getComponent<engine::Image>();
    // The button itself was given an empty caption, because its wording is a separate label the
    // panel can rewrite through freet.
    panel->freet =
        text(w, "Text", &video->object(), {0, 0}, {580, 130}, "Watch a video", 52, look.accentText);
    // The amount in the caption is fixed text, so it does not follow a change to the reward.
    engine::Button* rate = roundButton(w, "Rate", root, {0, -80}, {600, 140}, look.button,
                                       "RATE US +200", look.buttonText, [self] {
                                           if (space_Freepanl* p = self.get()) p->ratebtn();
                                       });
    panel->rateobj = &rate->object();
    roundButton(w, "Close", root, {0, -280}, {360, 110}, look.button, "CLOSE", look.buttonText,
                [self] {
                    if (space_Freepanl* p = self.get()) p->backbtn();
                });
    return root;
}

}  // namespace

// Registers ten templates for each theme, twenty in all. The game scene instantiates the leaf and
// the free-coins panel by these same paths, so this has to run before that scene is built.
void registerConnectTemplates(engine::World& world) {
    using Recipe = Object* (*)(engine::World&, Object*, Theme);
    const std::pair<const char*, Recipe> recipes[] = {
        {"Connect/Valuebtn", &buildTile},   {"Connect/Keybtn", &buildKey},
        {"Connect/Sline", &buildSegment},   {"Connect/Letter", &buildLetter},
        {"Connect/Etext", &buildRow},       {"Connect/Guli", &buildPraise},
        {"Connect/Sparkle", &buildSparkle}, {"Connect/Freepanl", &buildFreePanel},
    };
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        // The theme and the recipe are captured by value because the handlers are called later,
        // when the loop variables and the local table are gone.
        for (const auto& [base, recipe] : recipes)
            world.registerTemplate(
                templatePath(base, theme),
                [theme, recipe](engine::World& w, Object* p) { return recipe(w, p, theme); });
        const ConnectLook& look = connectLook(theme);
        // The coin and the leaf stay out of the table because flyer takes a name and a colour in
        // place of a theme. Each handler keeps its own copy of the colour.
        world.registerTemplate(
            templatePath("Connect/Coin", theme),
            [coin = look.coin](engine::World& w, Object* p) { return flyer(w, p, "Coin", coin); });
        world.registerTemplate(
            templatePath("Connect/Leaf", theme),
            [leaf = look.leaf](engine::World& w, Object* p) { return flyer(w, p, "Leaf", leaf); });
    }
}

}  // namespace connect::scenes
