// The win's panel of the Riddle level screen (compliment, score tree with its burst and growth
// sparkle, unlock label) and the small templates the win and the hints copy: a leaf that flies
// into the tree, the hint's flying letter and the flash where it lands. Both themes, one recipe.

#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "riddle/game_control.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"

namespace riddle::scenes {

namespace {

using engine::Object;
using engine::Vec2;

// Base names of the templates. Registration and the themed paths below both start from these
// constants, so a template and its lookup stay in step.
constexpr const char* kLeaf = "Prefabs/Riddle/Shuye";
constexpr const char* kHintLetter = "Prefabs/Riddle/HintM";
constexpr const char* kHintArrival = "Prefabs/Riddle/Pg";

// Where the tree stands on the win's panel; the leaves fly to it.
constexpr Vec2 kTree{0, 130};

// Builds one of two emitters from one set of settings. With `looping` it is a gentle stream that
// starts by itself; without, a short fast burst that waits to be played unless the caller sets
// playOnAwake.
engine::ParticleSystem* sparks(engine::World& w, const std::string& name, Object* parent, Vec2 at,
                               engine::Color colour, bool looping) {
    Object* o = uiObject(w, name, parent, at, {10, 10});
    auto* particles = o->addComponent<engine::ParticleSystem>();
    particles->setSprite(discSprite(0.6f));
    particles->setRaycastTarget(false);
    // A reference, so the assignments change the component's own settings and not a copy.
    auto& s = particles->settings;
    s.playOnAwake = looping;
    s.looping = looping;
    s.duration = looping ? 1 : 0.15f;
    // The burst emits about 400 * 0.15 = 60 particles. The stream has at most about 40 * 1.1 = 44
    // alive at once. Both stay below the cap of 90 set further down.
    s.rateOverTime = looping ? 40 : 400;
    s.startLifetime = {0.5f, 1.1f};
    s.startSpeed = looping ? engine::FloatRange{60, 180} : engine::FloatRange{300, 700};
    s.startSize = {12, 30};
    s.startColor = colour;
    s.startColorMax = engine::Color::white();
    s.gravity = {0, looping ? 40.f : -400.f};
    s.maxParticles = 90;
    s.shapeRadius = looping ? 220 : 60;
    s.endSize = 0.2f;
    // Particles fade to transparent over their life, so they do not vanish abruptly when it ends.
    s.endColor = engine::Color::white().withAlpha(0);
    return particles;
}

Object* buildLeaf(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    engine::Image* leaf =
        picture(w, "Shuye", parent, {0, 0}, {56, 34}, discSprite(0.15f), look.leaf);
    leaf->object().setLocalEulerZ(30);
    return &leaf->object();
}

Object* buildHintLetter(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = uiObject(w, "HintM", parent, {0, 0}, {110, 110});
    picture(w, "Glow", root, {0, 0}, {150, 150}, discSprite(1), look.star.withAlpha(0.7f));
    picture(w, "Star", root, {0, 0}, {64, 64}, discSprite(0.1f), look.star);
    return root;
}

Object* buildHintArrival(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = uiObject(w, "Pg", parent, {0, 0}, {160, 160});
    picture(w, "Ring", root, {0, 0}, {170, 170}, ringSprite(0.18f), look.star.withAlpha(0.9f));
    engine::ParticleSystem* burst = sparks(w, "Burst", root, {0, 0}, look.star, false);
    // Overrides the waiting state that sparks gives a burst: this flash goes off as soon as a copy
    // becomes active. The cap of 30 is half of what the burst would otherwise emit.
    burst->settings.playOnAwake = true;
    burst->settings.maxParticles = 30;
    return root;
}

}  // namespace

std::string hintLetterTemplatePath(Theme theme) {
    return themed(kHintLetter, theme);
}

std::string hintArrivalTemplatePath(Theme theme) {
    return themed(kHintArrival, theme);
}

// Pairs the three base names with their builders for the themes. The builders share one signature
// so that they can be passed as plain function pointers.
void registerEffectTemplates(engine::World& world) {
    registerThemed(world, kLeaf, &buildLeaf);
    registerThemed(world, kHintLetter, &buildHintLetter);
    registerThemed(world, kHintArrival, &buildHintArrival);
}

// Builds the win's panel hidden and hands its moving parts to `control` through its fields. The
// objects belong to the tree under `canvas`; `control` gets pointers to them, and for the leaf
// just the path of its template.
void buildSuccessPanel(engine::World& w, Object* canvas, GameControl& control, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* finish = fill(w, "FinishPanl", canvas);
    finish->addComponent<engine::Image>()->setColor(look.finishShade);
    control.finishPanl = finish;
    control.shuye = themed(kLeaf, theme);

    // The text starts empty, as the compliment is not known when the panel is built.
    control.con = label(w, "Compliment", finish, {0, 640}, {1000, 200}, "", 120, look.compliment);

    Object* tree = uiObject(w, "Shupanl", finish, {0, 0}, {760, 920});
    control.shupanl = tree;
    // A soft glow, not a plate: the leaves fly in behind the panel and must stay in sight.
    picture(w, "Glow", tree, kTree, {760, 760}, discSprite(1), look.dialog.top.withAlpha(0.45f));
    // Placed relative to kTree, at 130 - 250 = -120, so the ground moves along if the tree is
    // moved.
    picture(w, "Ground", tree, {0, kTree.y - 250}, {520, 70}, discSprite(0.5f),
            look.leaf.withAlpha(0.35f));
    // Starts without a sprite. Preserving the aspect keeps a picture set later undistorted within
    // the 560 square.
    control.TreeImage = picture(w, "TreeImage", tree, kTree, {560, 560}, nullptr);
    control.TreeImage->setPreserveAspect(true);
    label(w, "ScoreCaption", tree, {0, -250}, {600, 70}, "SCORE", 44, look.compliment);
    control.precentnum = label(w, "Score", tree, {0, -340}, {600, 110}, "0", 88, look.compliment);
    // Stays active but silent: as a one-shot burst it has playOnAwake off and needs an explicit
    // play.
    control.successobj = sparks(w, "Successobj", tree, kTree, look.burst, false);
    engine::ParticleSystem* growth = sparks(w, "SuccessLizi", tree, kTree, look.star, true);
    // The growth sparkle loops and plays on awake, so it is switched off here; otherwise it would
    // run as soon as the tree is shown.
    growth->object().setActive(false);
    control.SuccessLizi = &growth->object();
    // Hidden separately from the panel, so activating `finish` alone shows the shade and the
    // compliment without the tree.
    tree->setActive(false);

    // A child of `finish` and not of the tree, so it can be shown or hidden independently of the
    // score.
    engine::Text* unlocked =
        label(w, "Unlock", finish, {0, -640}, {1000, 140}, "", 64, look.compliment);
    unlocked->object().setActive(false);
    control.unlock = unlocked;
    finish->setActive(false);
}

}  // namespace riddle::scenes
