// The Connect level list "Level_Con" in either theme and its level-entry template: a header with
// back and the chapter's name, and a scrolling column of entries (badge with the level's place in
// its chapter, "Level n", its state and icon, a small wheel of its letters, frame, sweep and the
// separator under it).

#include "connect/level_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_pieces.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"

namespace connect::scenes {

namespace {

using engine::Object;
namespace art = frame::scenes::art;

// Locked levels stay faint until the screen says otherwise.
constexpr float kLockedAlpha = 0.5f;

// Builds one entry with its texts empty, its badge without a picture and its letters hidden, and
// stores each changeable part in the Guanlevel component, through which the entry is filled in
// later.
Object* buildLevelEntry(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    // The root is exactly one pitch high, so entries stacked without spacing land one pitch apart.
    Object* root = box(w, "Guan", parent, {0, 0}, {1000, space_Guancontrol::kEntryPitch});
    auto* entry = root->addComponent<Guanlevel>();
    engine::Handle<Guanlevel> self(entry);
    // The group's alpha covers the whole entry, so one value fades or restores the card, badge,
    // texts and wheel together.
    auto* group = root->addComponent<engine::CanvasGroup>();
    group->setAlpha(kLockedAlpha);
    entry->c = group;

    Object* card = box(w, "Card", root, {0, 10}, {960, 200});
    // The mask cuts off whatever leaves the card, which the sweep bar needs: at x 480 it is
    // centred on the right edge and half of it lies outside.
    card->addComponent<engine::RectMask>();
    frame::scenes::image(card, art::plate(36), look.row, true);
    // The frame over the card: thin, and thick for the current level.
    entry->kuang = frame::scenes::image(frame::scenes::fill(w, "Kuang", card), art::ring(2, 36),
                                        look.dialogEdge.withAlpha(0.6f), true);
    // The frame covers the whole card, so it must not take the clicks meant for the card's button.
    entry->kuang->setRaycastTarget(false);
    // Only stored here; the entry starts with the thin ring of 2 and keeps this one of 6 ready to
    // swap in.
    entry->k = art::ring(6, 36);
    frame::scenes::makeButton(card, bound(self, [](Guanlevel& g) { g.guanbtn(); }));

    Object* sweepBar = box(w, "Saog", card, {480, 0}, {160, 200});
    frame::scenes::image(sweepBar, art::glow(), engine::Color::white().withAlpha(0.35f))
        ->setRaycastTarget(false);
    // The bar stays hidden until something activates it through saog.
    sweepBar->setActive(false);
    entry->saog = sweepBar;

    Object* badge = box(w, "Yuan", card, {-380, 10}, {120, 120});
    entry->yuan = frame::scenes::image(badge, nullptr, engine::Color::white());
    // The level's place in its chapter on a tab under the badge, clear of its picture.
    Object* tab = box(w, "Tab", badge, {0, -62}, {80, 44});
    frame::scenes::image(tab, art::plate(22), look.dialog, true);
    entry->yuanG = text(w, "Text", tab, {0, 0}, {80, 40}, "", 32, look.dialogTitle);

    engine::Text* level = text(w, "Level", card, {-90, 34}, {400, 70}, "", 52, look.dialogText);
    level->setAlignment(engine::TextAnchor::MiddleLeft);
    entry->levelT = level;
    engine::Text* state =
        text(w, "State", card, {-90, -36}, {400, 56}, "", 38, look.dialogText.withAlpha(0.65f));
    state->setAlignment(engine::TextAnchor::MiddleLeft);
    state->setFontStyle(engine::FontStyle::Normal);
    entry->levelS = state;
    entry->suo = frame::scenes::image(box(w, "Suo", card, {170, 0}, {70, 70}), art::circle(6),
                                      look.dialogEdge);
    // Order matters to code that picks by index: 0 is the play arrow, 1 the check mark. Until one
    // is chosen the icon is the empty circle.
    entry->suos = {art::playArrow(), art::checkMark()};

    // The small wheel: its labels are placed by the screen.
    const float radius = look.ocean ? Guanlevel::kRadiusOcean : Guanlevel::kRadiusSpace;
    // The disc reaches 30 beyond the letter radius. A 40 by 40 letter box centred on that radius
    // extends at most about 28 further, at its corners, so it stays inside.
    Object* wheel = box(w, "Wheel", card, {350, 0}, {2 * radius + 60, 2 * radius + 60});
    frame::scenes::image(wheel, art::disc(), look.wheel);
    // Labels for the longest wheel are made up front and start inactive, so a level with fewer
    // letters just leaves the rest hidden.
    for (int i = 0; i < kMostWheelLetters; ++i) {
        Object* letter = box(w, "T" + std::to_string(i), wheel, {0, 0}, {40, 40});
        engine::Text* label =
            frame::scenes::label(letter, "", 30, look.keyLetter, engine::TextAnchor::MiddleCenter,
                                 engine::FontStyle::Bold);
        letter->setActive(false);
        // T and R share an index: the text and the rectangle of the same letter.
        entry->T.emplace_back(label);
        entry->R.emplace_back(&engine::RectTransform::of(*letter));
    }

    // The separator hangs on the root because the card's mask would cut it off. Its centre is 4
    // above the root's bottom edge, so with a height of 4 it covers 2 to 6 above it.
    Object* interval =
        box(w, "Interval", root, {0, -space_Guancontrol::kEntryPitch / 2 + 4}, {800, 4});
    frame::scenes::image(interval, nullptr, look.dialogEdge.withAlpha(0.5f));
    entry->Interval = interval;
    return root;
}

}  // namespace

// Both the registration and the screen take the path from here, so the two can't drift apart.
std::string levelEntryPath(Theme theme) {
    return templatePath("Connect/LevelEntry", theme);
}

void buildLevelScene(engine::World& w, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* canvas = menuCanvas(w, theme);

    Object* controlObject = w.createObject("Guancontrol");
    auto* control = controlObject->addComponent<space_Guancontrol>();
    engine::Handle<space_Guancontrol> self(control);
    // The screen gets the template's path, not an object, so registerLevelTemplates has to run
    // before an entry is instantiated from it.
    control->guan = levelEntryPath(theme);

    Object* header = frame::scenes::edgeLine(w, "Header", canvas, 1);
    roundButton(w, "Back", header, {-460, -90}, {110, 100}, look.button, "<", look.buttonText,
                bound(self, [](space_Guancontrol& c) { c.back(); }));
    control->title = text(w, "Title", header, {0, -90}, {700, 110}, "", 66, look.title);

    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = screenList(w, canvas, &viewport);
    auto* column = content->object().addComponent<engine::VerticalLayoutGroup>();
    // The column places the entries but neither resizes nor stretches them, so each keeps the
    // height its root was built with.
    column->setChildControlSize(false, false);
    column->setChildForceExpand(false, false);
    column->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The content's height follows the sum of its entries, which gives the scroll view its range;
    // ten entries make it ten pitches high.
    content->object().addComponent<engine::ContentSizeFitter>()->setVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    control->rects = viewport;
    control->cont = content;

    // Added to the canvas last, so it comes after the header and the list among the canvas's
    // children.
    control->zhepanl = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

void registerLevelTemplates(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(levelEntryPath(theme), [theme](engine::World& w, Object* p) {
            // The theme is captured by value, as the builder runs long after the loop variable is
            // gone.
            return buildLevelEntry(w, p, theme);
        });
}

}  // namespace connect::scenes
