// The templates of the Cross level screen in either theme: the board's letter cell and blank,
// the letter flag, the wheel's letter button and trace segment, the flying letter and bonus star
// of the word display, the hinted-letter burst, the fly-bonus marker and the how-to-play guide.

#include <string>

#include "cross/core/vx_game_grid_item.h"
#include "cross/core/vx_hint_letter_effect.h"
#include "cross/core/vx_letter_btn.h"
#include "cross/core/vx_lines.h"
#include "cross/core/vx_ui_letter_flag.h"
#include "cross/core/vx_ui_word_fly_bonus.h"
#include "cross/scenes/cross_look.h"
#include "cross/scenes/cross_scenes.h"
#include "cross/screens/vx_tutorials.h"
#include "engine/core/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/scenes/burst_particles.h"
#include "frame/scenes/startup_art.h"

namespace cross::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using frame::scenes::fill;
using frame::scenes::uiObject;
namespace art = frame::scenes::art;

// Short form of the shared image helper. Sliced is passed for the plates and rings, whose corners
// should keep their shape when the sprite is stretched.
engine::Image* picture(Object* o, engine::SpritePtr sprite, Color colour, bool sliced = false) {
    return frame::scenes::image(o, std::move(sprite), colour, sliced);
}

// One puff of 18 particles at time 0, within the limit of 30. The system is returned so that a
// caller can change more settings: buildHintEffect makes its bursts play on waking, while a cell
// keeps its burst in a field to be played when needed.
engine::ParticleSystem* burst(engine::World& w, Object* parent, Color colour, float radius) {
    auto* particles = frame::scenes::burstParticles(w, "Burst", parent, art::glow(), colour);
    auto& s = particles->settings;
    s.duration = 0.1f;
    s.bursts.push_back({0, 18});
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {120, 320};
    s.startSize = {12, 26};
    s.maxParticles = 30;
    s.shapeRadius = radius;
    return particles;
}

// The object names carry "UIGridItem", by which the word-meaning tutorial finds cells under the
// finger.
Object* buildCell(engine::World& w, Object* parent, Theme theme) {
    // The recipe looks up the theme and copies the colours the cell will need later into its
    // component, so the cell itself need not know its theme.
    const CrossLook& look = crossLook(theme);
    Object* root = uiObject(w, "UIGridItem", parent, {0, 0}, {100, 100});
    engine::Image* face = picture(root, art::plate(18), look.cell, true);
    face->setRaycastTarget(true);
    // The button has no transition, so a press does not recolour the face.
    root->addComponent<engine::Button>()->setTransition(engine::Selectable::Transition::None);
    auto* cell = root->addComponent<vx_GameGridItem>();
    cell->FinishedColor = look.found;
    cell->HintColor = look.hintLetter;
    picture(fill(w, "UIGridItemEdge", root), art::ring(3, 18), look.cellEdge, true);

    // Two stars lie on each other: a faint one of 70 at 35 percent alpha and a full one of 80.
    // Only the full one is given to the cell as Star, and switching StarRoot hides or shows both.
    Object* starRoot = fill(w, "UIGridItemStarRoot", root);
    Object* common = uiObject(w, "common", starRoot, {0, 0}, {70, 70});
    picture(common, starSprite(), look.star.withAlpha(0.35f));
    Object* lighten = uiObject(w, "lighten", starRoot, {0, 0}, {80, 80});
    cell->Star = picture(lighten, starSprite(), look.star);
    starRoot->setActive(false);
    cell->StarRoot = starRoot;

    // Starts empty; the letter is written through charText once the cell has its place on the
    // board.
    Object* letter = fill(w, "UIGridItemText", root);
    cell->charText = frame::scenes::label(
        letter, "", 80, look.letterInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    // Darkens the whole cell in the theme's mask colour when switched on. Like the two masks after
    // it, it starts off and is reached through a field of the cell.
    Object* cover = fill(w, "UIGridItemCoverMask", root);
    picture(cover, art::plate(18), look.mask, true);
    cover->setActive(false);
    cell->coverMask = cover;
    // The face is switched off while the super hint's picker waits for a cell: the two masks
    // then take the taps, or no cell could be picked.
    Object* waiting = fill(w, "UIGridItemWaitingMask", root);
    // A ring marks a cell that can be picked, and the full plate below a picked one, both in the
    // same colour. Each needs the raycast flag for itself, since either may be the one on show
    // when the tap comes.
    picture(waiting, art::ring(5, 18), look.selectMask, true)->setRaycastTarget(true);
    waiting->setActive(false);
    cell->waitingSelectMask = waiting;
    Object* selected = fill(w, "UIGridItemSelectedMask", root);
    picture(selected, art::plate(18), look.selectMask, true)->setRaycastTarget(true);
    selected->setActive(false);
    cell->selectedMask = selected;
    // Starts within a radius of 30 around the middle of the 100 wide cell, so the particles set
    // out from inside it.
    cell->_ParticleSystem = burst(w, root, look.burst, 30);
    return root;
}

// An object with no picture, the same 100 by 100 as a letter cell, so a blank takes up the same
// room on the board. It looks alike in both themes and takes none, hence the small lambda around
// it in the table.
Object* buildEmptyCell(engine::World& w, Object* parent) {
    return uiObject(w, "EmptyItem", parent, {0, 0}, {100, 100});
}

Object* buildLetterFlag(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    // Stretched over its parent, so the flag fits a cell of any size; the border follows the
    // parent's edge.
    Object* root = fill(w, "LetterFlag", parent);
    auto* flag = root->addComponent<vx_UILetterFlag>();
    flag->BoarderImage = picture(fill(w, "Border", root), art::ring(6, 18), look.trace, true);
    // The {1, 1} pairs tie the mark to the upper right corner, where it stays 36 by 36 however
    // large the parent is.
    Object* mark = uiObject(w, "Flag", root, {0, 0}, {36, 36}, {1, 1}, {1, 1});
    flag->FlagImage = picture(mark, art::disc(), look.trace);
    flag->FlagSprites = {art::disc()};
    // Starts at alpha 0, so a new flag is unseen until it is faded in. The call comes after both
    // images are set, as it is their alpha it is meant for.
    flag->SetImageAplha(0);
    return root;
}

// Builds one letter of the wheel with every state it can show: idle or chosen disc, glow, and a
// count badge. The component gets pointers to all of them and switches between them; nothing is
// made later.
Object* buildLetterButton(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* root = uiObject(w, "vx_LetterBtn", parent, {0, 0}, {150, 150});
    const engine::SpritePtr idle = colouredDisc(look.letterIdle);
    const engine::SpritePtr chosen = colouredDisc(look.letterSelected);
    // The discs carry their own colour, so the image is tinted white and a change of sprite is
    // enough to change the button's colour.
    engine::Image* face = picture(root, idle, Color::white());
    // The painted disc has a radius of 62 in a sprite of 128, about 73 on a button of 150. The
    // touch circle of 68 lies just inside it, so a finger must be on the disc itself.
    root->addComponent<engine::CircleCollider>()->setRadius(68);
    Object* glow = uiObject(w, "Glow", root, {0, 0}, {200, 200});
    // Hidden twice, by alpha 0 and by being switched off: to show the glow, activate it and raise
    // its alpha.
    engine::Image* halo = picture(glow, art::glow(), Color::white().withAlpha(0));
    glow->setActive(false);
    // Keeps the glow the first child, behind the letter and the badge added after it.
    glow->setSiblingIndex(0);
    Object* letter = fill(w, "Text", root);
    engine::Text* text = frame::scenes::label(
        letter, "", 86, look.letterInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // Centred at 54 with a half size of 24, the badge reaches 78, a little past the button's half
    // width of 75, so it sits on the corner and leaves the letter free.
    Object* badge = uiObject(w, "LeftCount", root, {54, 54}, {48, 48});
    engine::Image* badgeImage = picture(badge, art::disc(), look.header);
    engine::Text* badgeText =
        frame::scenes::label(fill(w, "Text", badge), "", 30, look.letterIdle,
                             engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    badge->setActive(false);

    // Set before the button's component wakes, which colours the letter.
    auto* button = root->addComponent<vx_LetterBtn>();
    // The order matters: index 0 is the idle disc, which the face already shows, and index 1 the
    // chosen one.
    button->sp = {idle, chosen};
    button->keyimage = face;
    button->yinimage = halo;
    button->text = text;
    button->Rect = &engine::RectTransform::of(*root);
    button->LeftCountImage = badgeImage;
    button->LeftCounText = badgeText;
    button->commonTextColor = look.letterInk;
    text->setColor(theme == Theme::Ocean ? Color::black() : look.letterInk);
    // The template is switched off, so a button made from it has to be activated after it is given
    // its letter.
    root->setActive(false);
    return root;
}

}  // namespace

// Pivot at its start, so width and rotation make it reach the next letter.
Object* buildSegment(engine::World& w, Object* parent, Theme theme, const char* name) {
    // The width is 0, so a new segment shows nothing until it is stretched to a length; 26 is its
    // thickness.
    Object* root = uiObject(w, name, parent, {0, 0}, {0, 26});
    // With the pivot at the left end, a segment 200 wide reaches 200 in the direction it is
    // turned. With a centred pivot it would reach 100 both ways and leave its letter.
    engine::RectTransform::of(*root).setPivot({0, 0.5f});
    picture(root, art::capsule(), crossLook(theme).trace);
    return root;
}

namespace {

// The same segment with a vx_sline component that holds its own rectangle, for the links between
// letters already chosen. It starts switched off, while the plain segment from buildSegment is
// left on.
Object* buildFixedSegment(engine::World& w, Object* parent, Theme theme) {
    Object* root = buildSegment(w, parent, theme, "vx_sline");
    root->addComponent<vx_sline>()->mRec = &engine::RectTransform::of(*root);
    root->setActive(false);
    return root;
}

// A large letter with no text yet and no plate behind it. Its colour follows the word display: the
// display's ink in Ocean, white in Space.
Object* buildFlyingLetter(engine::World& w, Object* parent, Theme theme) {
    Object* root = uiObject(w, "FlyingLetter", parent, {0, 0}, {120, 120});
    frame::scenes::label(root, "", 100,
                         theme == Theme::Ocean ? crossLook(theme).displayInk : Color::white(),
                         engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // At scale 0 the letter cannot be seen, so it does not flash up at its starting place. Whoever
    // sends it off has to scale it up.
    root->setLocalScale({0, 0, 0});
    return root;
}

// Only a tinted star with no component: whatever moves it must do so from outside.
Object* buildBonusStar(engine::World& w, Object* parent, Theme theme) {
    Object* root = uiObject(w, "BonusStar", parent, {0, 0}, {70, 70});
    picture(root, starSprite(), crossLook(theme).star);
    return root;
}

// Two bursts on the same spot, one in the star colour and a tighter white one. Both play on
// waking, so making the object is enough to start the effect.
Object* buildHintEffect(engine::World& w, Object* parent, Theme theme) {
    Object* root = uiObject(w, "HintLetterEffect", parent, {0, 0}, {100, 100});
    auto* effect = root->addComponent<vx_HintLetterEffect>();
    Object* first = uiObject(w, "lizi1", root, {0, 0}, {100, 100});
    burst(w, first, crossLook(theme).star, 30)->settings.playOnAwake = true;
    Object* second = uiObject(w, "lizi2", root, {0, 0}, {100, 100});
    burst(w, second, Color::white(), 20)->settings.playOnAwake = true;
    // The component gets the objects that hold the bursts, not the particle systems themselves.
    effect->lizi1 = first;
    effect->lizi2 = second;
    return root;
}

// A coin that jumps when it sets off for its next cell.
Object* buildFlyingBonus(engine::World& w, Object* parent, Theme theme) {
    // The root is as large as a cell and carries the component, while the coin is a child set 30
    // up and to the right. Placing the root on a cell thus puts the coin at its corner, with the
    // letter still readable.
    const CrossLook& look = crossLook(theme);
    Object* root = uiObject(w, "FlyingBonus", parent, {0, 0}, {100, 100});
    root->addComponent<quillMoor::UI::Game::vx_UIWordFlyBonus>();
    Object* coin = uiObject(w, "Coin", root, {30, 30}, {46, 46});
    picture(coin, art::disc(), look.coin);
    picture(uiObject(w, "Shine", coin, {-6, 6}, {18, 18}), art::disc(),
            Color::white().withAlpha(0.7f));
    // The animator is on the coin, not on the root, so the jump scales coin and shine together and
    // leaves the root's own position and scale to the flight.
    auto* animator = coin->addComponent<engine::Animator>();
    // The clip is a function that builds a new sequence from the tweens and object it is given, so
    // it captures nothing. It punches the scale by 0.5 in x and y for half a second and leaves z
    // alone.
    animator->addClip("fly", [](engine::Tweens& tweens, Object& o) {
        return tweens.sequence().append(
            engine::punchScale(tweens, o, engine::Vec3{0.5f, 0.5f, 0}, 0.5f));
    });
    return root;
}

// A panel without a full-screen layer of its own: it takes the touches on its plate only, and
// closes through the OK button.
Object* buildGuide(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* root = uiObject(w, "vx_GameHelper", parent, {0, 0}, {860, 620});
    frame::scenes::plateImage(w, root, look.panel, look.panelEdge, 6, 44)->setRaycastTarget(true);
    auto* guide = root->addComponent<vx_GameHelper>();
    frame::scenes::label(uiObject(w, "Title", root, {0, 220}, {780, 90}), "How to play", 60,
                         look.panelInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    frame::scenes::label(uiObject(w, "Text", root, {0, 30}, {760, 280}),
                         "Swipe the letters of the wheel to make a word. Every word of the board "
                         "you find fills its cells.",
                         40, look.panelInk);
    Object* ok = uiObject(w, "OK", root, {0, -210}, {320, 110});
    frame::scenes::plateImage(w, ok, look.button, {}, 0, 40);
    frame::scenes::label(fill(w, "Text", ok), "OK", 50, look.buttonInk,
                         engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // The button keeps a handle rather than a plain pointer, so a click that comes after the guide
    // is gone finds null and does nothing.
    engine::Handle<vx_GameHelper> self(guide);
    frame::scenes::makeButton(ok, [self] {
        if (vx_GameHelper* g = self.get()) g->skip();
    });
    return root;
}

}  // namespace

// The paths from here on are the keys of the table in registerCrossTemplates and are also what
// other code asks for. Changing the text in one of these functions changes both sides together.
std::string cellTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/UIGridItem", theme);
}
std::string emptyCellTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/EmptyItem", theme);
}
std::string letterFlagTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/LetterFlag", theme);
}
// The key says "Keybtn" while the object it makes is called "vx_LetterBtn": templates are found by
// path, not by object name.
std::string letterButtonTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/Keybtn", theme);
}
std::string segmentTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/Sline", theme);
}
std::string flyingLetterTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/FlyingLetter", theme);
}
std::string bonusStarTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/BonusStar", theme);
}
// The guide's path lies directly under "Prefabs/", without the "Cross" folder of its neighbours.
std::string guideTemplatePath(Theme theme) {
    return themed("Prefabs/vx_GameHelper", theme);
}
std::string hintEffectTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/HintLetterEffect", theme);
}

// The suffix is the number of the enum value: "Prefabs/Cross/Sline" in a theme numbered 1 becomes
// "Prefabs/Cross/Sline_1". Renumbering Theme would therefore rename every template, and the level
// scenes too, which add the same suffix.
std::string themed(const char* base, Theme theme) {
    return std::string(base) + "_" + std::to_string(static_cast<int>(theme));
}

// Works out each path now and stores a recipe to run later, whenever an object is made. The theme
// is fixed inside the stored recipe, so the world needs to know only the path.
void registerThemedTemplates(engine::World& world, std::span<const ThemedTemplate> templates) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        for (const ThemedTemplate& t : templates)
            world.registerTemplate(t.path(theme),
                                   [build = t.build, theme](engine::World& w, Object* parent) {
                                       // build and theme are held as copies. The span may look at
                                       // a local table of the caller that is gone by the time this
                                       // runs, so a reference to t would dangle.
                                       return build(w, parent, theme);
                                   });
}

// Ten templates, registered twice for twenty paths. A new one needs a row here, with a path that
// no other row uses, and a recipe that returns its root object.
void registerCrossTemplates(engine::World& world) {
    const ThemedTemplate entries[] = {
        {&cellTemplatePath, &buildCell},
        {&emptyCellTemplatePath,
         [](engine::World& w, Object* p, Theme) { return buildEmptyCell(w, p); }},
        {&letterFlagTemplatePath, &buildLetterFlag},
        {&letterButtonTemplatePath, &buildLetterButton},
        {&segmentTemplatePath, &buildFixedSegment},
        {&flyingLetterTemplatePath, &buildFlyingLetter},
        {&bonusStarTemplatePath, &buildBonusStar},
        {&guideTemplatePath, &buildGuide},
        {&hintEffectTemplatePath, &buildHintEffect},
        {[](Theme t) { return themed("Prefabs/FlyingBonus", t); }, &buildFlyingBonus},
    };
    registerThemedTemplates(world, entries);
}

}  // namespace cross::scenes
