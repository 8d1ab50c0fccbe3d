// The Connect how-to-play dialog in both themes: two pages in a clipped strip, the page dots and
// the Next and OK buttons. Page 1 holds the four-letter wheel with its segments, the dashed trace
// line and the hand, and above it the answer slots (Space) or the word bubble (Ocean); page 2 an
// example grid of the help word's nine letters.

#include <cmath>

#include "connect/help_con.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_dialogs.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"

namespace connect::scenes {

namespace art = frame::scenes::art;
using engine::Object;
using engine::Vec2;

namespace {

// Serves as the page width, the width of the clipping window and the distance between the pages,
// so moving the strip by -800 brings page 2 exactly into view.
constexpr float kPage = 800;
constexpr float kBodyHeight = 1500;
// The order is the order of the trace, left, right, top, bottom, and each neighbouring pair is
// joined by a segment. Reordering the points changes the path as well as the letters' places.
constexpr Vec2 kLetters[] = {{-150, 0}, {150, 0}, {0, 150}, {0, -150}};

// A segment from a to b, as a thin bar turned along it.
Object* segment(engine::World& w, Object* parent, Vec2 a, Vec2 b, engine::Color colour) {
    // The bar is centred on the midpoint, so it can turn about its middle. From (150, 0) to (0,
    // 150), the midpoint is (75, 75), the length about 212 and the angle 135 degrees.
    const Vec2 d = b - a;
    Object* bar = box(w, "Xian", parent, {(a.x + b.x) / 2, (a.y + b.y) / 2},
                      {std::sqrt(d.x * d.x + d.y * d.y), 22});
    frame::scenes::image(bar, art::plate(10), colour, true);
    // atan2 returns radians and copes with a vertical segment, where d.x is zero: from top to
    // bottom it gives -90 degrees.
    bar->setLocalEulerZ(std::atan2(d.y, d.x) * 180 / 3.14159265f);
    return bar;
}

// Page 1: the wheel the hand traces.
void buildWheelPage(engine::World& w, Object* page, const ConnectLook& look, space_Help& help) {
    help.subTitle1 = text(w, "Subtitle", page, {0, 500}, {760, 80}, "", 50, look.dialogTitle);
    Object* wheel = box(w, "Wheel", page, {0, -20}, {480, 480});
    frame::scenes::image(wheel, art::disc(), look.wheel);
    // Four letters need three segments, each from letter i to i + 1. They are made before the
    // keys, so the letters come later among the wheel's children.
    for (int i = 0; i < 3; ++i) {
        Object* bar = segment(w, wheel, kLetters[i], kLetters[i + 1], look.trace);
        auto* part = bar->addComponent<helpxian>();
        // The glow is a child of the bar, so it turns with it. It copies the bar's length, is
        // twice as thick and starts transparent.
        part->yin = frame::scenes::image(
            box(w, "Yin", bar, {0, 0},
                {bar->getComponent<engine::RectTransform>()->sizeDelta().x, 44}),
            art::glow(), look.traceGlow.withAlpha(0));
        help.Hsx[static_cast<std::size_t>(i)] = part;
    }
    // The dashed line: its own rectangle stretched from its anchor, clipping four dash strips.
    Object* line = box(w, "Trace", wheel, {0, 0}, {10, 16});
    engine::RectTransform& lineRect = engine::RectTransform::of(*line);
    // With the pivot on its left edge, the line lengthens away from its start, and the mask on it
    // reveals more of the dashes as the rectangle widens.
    lineRect.setPivot({0, 0.5f});
    line->addComponent<engine::RectMask>();
    auto* trace = line->addComponent<Hxuxian>();
    for (int s = 0; s < 4; ++s) {
        Object* strip =
            box(w, "Strip" + std::to_string(s), line, {0, 0}, {Hxuxian::kStripLength, 16});
        engine::RectTransform::of(*strip).setAnchors({0, 0.5f}, {0, 0.5f});
        engine::RectTransform::of(*strip).setPivot({0, 0.5f});
        // The dashes are 60 wide and 100 apart, centred from -300 to 300. The rhythm carries on
        // across two adjoining strips when kStripLength is 700.
        for (int k = 0; k < 7; ++k)
            frame::scenes::image(
                box(w, "Dash", strip, {-300 + 100.f * static_cast<float>(k), 0}, {60, 14}),
                art::plate(7), look.trace, true);
        // Strips 0 and 1 lie end to end, one just before the line's start and one from it onwards.
        // Strips 2 and 3 both begin one strip length to the left, outside the mask.
        engine::RectTransform::of(*strip).setAnchoredPosition(
            {s < 2 ? Hxuxian::kStripLength * (s - 1.f) : -Hxuxian::kStripLength, 0});
        trace->rtran.emplace_back(&engine::RectTransform::of(*strip));
    }
    trace->mRec = &lineRect;
    line->setActive(false);
    help.hx = trace;
    for (int i = 0; i < 4; ++i) {
        Object* key = box(w, "Letter" + std::to_string(i), wheel, kLetters[i], {130, 130});
        auto* button = key->addComponent<helpbtn>();
        button->yin = frame::scenes::image(box(w, "Yin", key, {0, 0}, {200, 200}), art::glow(),
                                           look.keyGlow.withAlpha(0));
        // The state is told by shape here: a ring first, a filled disc second. The key starts with
        // the ring, so the sprite on btn must match im[0].
        button->im = {art::ring(8, 65), art::disc()};
        button->btn = frame::scenes::image(key, button->im[0], look.keySelected);
        help.Hbtn[static_cast<std::size_t>(i)] = button;
        help.Help1Letters.emplace_back(
            text(w, "Text", key, {0, 0}, {130, 130}, "", 80, look.keyLetter));
    }
    // The hand starts 200 to the left of the first letter. The dialog and the dashed line both
    // keep this same rectangle, so the line can follow wherever the dialog moves the hand.
    Object* hand = box(w, "Shou", wheel, {-350, 0}, {90, 90});
    frame::scenes::image(hand, art::disc(), engine::Color{1, 0.86f, 0.72f, 0.95f});
    help.shou = &engine::RectTransform::of(*hand);
    trace->cancao = help.shou;
    help.helpContant1 = text(w, "Text", page, {0, -430}, {760, 200}, "", 40, look.dialogText);
}

// Page 2: the example grid, one row per word of the help word's nine letters.
void buildGridPage(engine::World& w, Object* page, const ConnectLook& look, space_Help& help,
                   space_Help_0* space) {
    help.subTitle2 = text(w, "Subtitle", page, {0, 500}, {760, 80}, "", 50, look.dialogTitle);
    // The loop reads characters 0 to 8, so the default word must have at least nine letters.
    const char* fixed = space_Help::kDefaultWord;
    for (int i = 0; i < 9; ++i) {
        // Letters 0 to 3 form the upper row and 4 to 8 the lower. Each row is centred at a pitch
        // of 130: the upper starts at (0 - 1.5) * 130 = -195, the lower at (0 - 2) * 130 = -260.
        const bool first = i < 4;
        const int column = first ? i : i - 4;
        const float width = first ? 4 : 5;
        Object* tile =
            box(w, "Tile" + std::to_string(i), page,
                {(static_cast<float>(column) - (width - 1) / 2) * 130, first ? 180.f : 40.f},
                {120, 120});
        frame::scenes::image(tile, art::plate(24), look.tileFound, true);
        engine::Text* letter =
            text(w, "Text", tile, {0, 0}, {120, 120}, std::string(1, fixed[i]), 76, look.keyLetter);
        // Only the Space component keeps these labels; in Ocean the pointer is null and the grid
        // stays with the default word.
        if (space) space->Help2Letters[static_cast<std::size_t>(i)] = letter;
    }
    help.helpContant2 = text(w, "Text", page, {0, -300}, {760, 200}, "", 40, look.dialogText);
}

}  // namespace

// Builds the dialog for either theme. The shared parts are wired through the common base, and only
// the display above the wheel depends on the concrete component.
Object* buildHelp(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "Help_Con", parent);
    space_Help_0* space = look.ocean ? nullptr : root->addComponent<space_Help_0>();
    space_Help_1* ocean = look.ocean ? root->addComponent<space_Help_1>() : nullptr;
    // Both pointers come from the same test of look.ocean, so exactly one is set and ocean can be
    // dereferenced whenever space is null. Keep the two conditions opposite.
    space_Help& help = space ? static_cast<space_Help&>(*space) : *ocean;
    engine::Handle<space_Help> self(&help);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {900, kBodyHeight}, "HOW TO PLAY", &title);
    help.title = title;

    Object* pages = box(w, "Pages", body, {0, 30}, {kPage, 1180});
    // The mask belongs to the fixed window, while help.rect is the strip inside it. Sliding the
    // strip changes pages; moving the window would take the clipping along.
    pages->addComponent<engine::RectMask>();
    Object* strip = box(w, "Strip", pages, {0, 0}, {kPage, 1180});
    help.rect = &engine::RectTransform::of(*strip);
    Object* first = box(w, "Page0", strip, {0, 0}, {kPage, 1180});
    Object* second = box(w, "Page1", strip, {kPage, 0}, {kPage, 1180});
    buildWheelPage(w, first, look, help);
    buildGridPage(w, second, look, help, space);
    if (space)
        for (int i = 0; i < 4; ++i) {
            // Four slots 110 wide at a pitch of 120 are centred at -180, -60, 60 and 180, which
            // leaves gaps of 10.
            Object* slot = box(w, "Slot" + std::to_string(i), first,
                               {(static_cast<float>(i) - 1.5f) * 120, 350}, {110, 110});
            frame::scenes::image(slot, art::plate(22), look.tileFound, true);
            space->TextGO[static_cast<std::size_t>(i)] =
                text(w, "Text", slot, {0, 0}, {110, 110}, "", 70, look.keyLetter);
        }
    else {
        // The bubble starts 100 wide and is kept as Word so that it can be fitted to the text. The
        // label has its own fixed width of 400 and does not shrink with it.
        Object* bubble = box(w, "Word", first, {0, 350}, {100, 66});
        frame::scenes::image(bubble, art::plate(30), look.displayBox, true);
        ocean->Word = &engine::RectTransform::of(*bubble);
        ocean->wordText = text(w, "Text", bubble, {0, 0}, {400, 60}, "", 46, look.displayText);
    }

    // The body's lower edge is at -750, which puts the buttons at -600 and the page dots at -690.
    const float bottom = -kBodyHeight / 2;
    engine::Button* next = roundButton(w, "Next", body, {0, bottom + 150}, {360, 120}, look.accent,
                                       "NEXT", look.accentText, [self] {
                                           if (space_Help* h = self.get()) h->indexchange(1);
                                       });
    engine::Button* ok = roundButton(w, "OK", body, {0, bottom + 150}, {360, 120}, look.accent,
                                     "OK", look.accentText, [self] {
                                         if (space_Help* h = self.get()) h->Close();
                                     });
    // Next and OK occupy the same place, so only one should be active at a time. Page 1 opens with
    // Next, and btn holds them in that order.
    ok->object().setActive(false);
    help.btn = {&next->object(), &ok->object()};
    help.im = {art::ring(6, 16), art::disc()};
    // The dots stand at x = -30 and 30. The first gets the disc, im[1], and the second the ring,
    // im[0], matching a dialog that opens on its first page.
    for (int i = 0; i < 2; ++i)
        help.dian[static_cast<std::size_t>(i)] = frame::scenes::image(
            box(w, "Dian" + std::to_string(i), body,
                {-30 + 60.f * static_cast<float>(i), bottom + 60}, {32, 32}),
            help.im[static_cast<std::size_t>(i == 0 ? 1 : 0)], look.dialogTitle);
    return root;
}

}  // namespace connect::scenes
