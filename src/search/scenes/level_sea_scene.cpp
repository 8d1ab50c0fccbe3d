// The Search pack and puzzle screen "Level_Sea" in either theme: the header "directory_tool" with
// the back button, the title and the shop or offer button, the scrolling list "listview", and the
// test panel; and the pack-row and puzzle-row templates the list copies.

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/language/language_service_sea.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "search/jump_level_sea.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/scroll_view_adapter.h"
#include "search/ui_directory.h"
#include "services/scenes/services_scenes.h"

namespace search::scenes {

namespace {

using namespace frame::scenes;
using engine::Color;
using engine::Object;

// Positions inside a row are measured from its centre, so its edges are at -480 and 480 across.
// The 1000 wide list leaves 20 free on each side.
constexpr engine::Vec2 kRowSize{960, 200};
// Rows are 200 high and 30 apart: the list's pitch of 230.
constexpr float kRowSpacing = 30;
// With a pitch of 230, a little under six rows fit (1320 / 230 is about 5.7), so the list shows a
// partly cut row while there are more to scroll to.
constexpr float kListHeight = 1320;
// Clear of the banner advert's strip along the bottom edge.
constexpr float kListY = -40;

// The row root: its card, its button and the canvas group that dims a locked row.
Object* rowRoot(engine::World& w, const std::string& name, Object* parent, Theme theme,
                float alpha) {
    const StartupStyle& style = startupStyle(theme);
    Object* row = uiObject(w, name, parent, {0, 0}, kRowSize);
    // The card is the row's press area: without a raycast target on it, the button below would get
    // presses only through children that take them.
    plateImage(w, row, style.card, style.cardEdge, theme == Theme::Space ? 4 : 3, 40)
        ->setRaycastTarget(true);
    row->addComponent<engine::Button>();
    // The alpha applies to the row and all its children at once, so dimming or restoring a row is
    // a single change here.
    row->addComponent<engine::CanvasGroup>()->setAlpha(alpha);
    return row;
}

// The round picture at the row's left: a coloured badge ("bg") with something over it.
Object* rowBadge(engine::World& w, Object* row) {
    // Spans -455 to -295 across the row, which leaves 25 before the details begin at -270.
    Object* mask = uiObject(w, "mask", row, {-375, 0}, {160, 160});
    image(fill(w, "bg", mask), nullptr, Color::white())->setPreserveAspect(true);
    return mask;
}

// A pack row starts out looking locked: dimmed to 0.55 with the padlock showing and its texts
// empty. The list adapter is given only the template's path, so the children's names and nesting
// are the contract for filling in a copy; renaming one means changing its users too.
Object* packRow(engine::World& w, Object* parent, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* row = rowRoot(w, "PackItem", parent, theme, 0.55f);
    Object* mask = rowBadge(w, row);
    Object* icon = uiObject(w, "icon", mask, {0, 0}, {110, 110});
    image(icon, nullptr, Color::white())->setPreserveAspect(true);

    // Covers -270 to 450 across the row, between the badge and a right margin of 30.
    Object* detail = uiObject(w, "detail", row, {90, 0}, {720, 200});
    // Within the detail, the info column runs from -360 to 180 and the state column from 180 to
    // 360, so they meet without overlapping. Widening one means narrowing the other.
    Object* info = uiObject(w, "info", detail, {-90, 0}, {540, 200});
    label(uiObject(w, "packName", info, {0, 32}, {540, 90}), "", 62, style.cardName,
          engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    label(uiObject(w, "counts", info, {0, -45}, {540, 64}), "", 42, style.cardTagline,
          engine::TextAnchor::MiddleLeft);
    Object* state = uiObject(w, "state", detail, {270, 0}, {180, 200});
    label(uiObject(w, "progress", state, {0, 0}, {180, 90}), "", 56, style.cardName,
          engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
    // The padlock shares the state column with the progress text, which is harmless here because
    // that text starts empty; a row showing progress needs the padlock hidden.
    Object* lock = uiObject(w, "lock", state, {40, 0}, {72, 84});
    image(lock, padlock(), style.cardTagline);
    return row;
}

// A puzzle row starts undimmed, with the padlock and the playing mark hidden and the stars without
// pictures. As with the pack row, the child names are what a copy is filled in by.
Object* puzzleRow(engine::World& w, Object* parent, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* row = rowRoot(w, "PuzzleItem", parent, theme, 1);
    Object* mask = rowBadge(w, row);
    // The badge's picture stays behind a darker disc, so the number reads over it.
    image(uiObject(w, "NumberDisc", mask, {0, 0}, {112, 112}), art::disc(),
          Color::bytes(10, 20, 60, 170));
    label(uiObject(w, "number", mask, {0, 0}, {150, 120}), "", 56, Color::white(),
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    Object* detail = uiObject(w, "detail", row, {90, 0}, {720, 200});
    // Narrower than a pack's info, but its left edge is also at -360 (-120 - 240), so names start
    // at the same place in both kinds of row. It ends at 120, 30 before the stars.
    Object* info = uiObject(w, "info", detail, {-120, 0}, {480, 200});
    label(uiObject(w, "puzzleName", info, {0, 32}, {480, 90}), "", 60, style.cardName,
          engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    label(uiObject(w, "score", info, {0, -45}, {480, 64}), "", 38, style.cardTagline,
          engine::TextAnchor::MiddleLeft);
    Object* lock = uiObject(w, "lock", detail, {310, 0}, {72, 84});
    image(lock, padlock(), style.cardTagline);
    lock->setActive(false);
    // The playing mark, the padlock and the stars overlap at the row's right end: 252 to 348, 274
    // to 346 and 150 to 360. Only one of the three should be active at a time.
    Object* playing = uiObject(w, "playing", detail, {300, 0}, {96, 96});
    image(playing, art::disc(), style.game[2]);
    image(uiObject(w, "Arrow", playing, {4, 0}, {48, 48}), art::playArrow(), Color::white());
    playing->setActive(false);
    Object* stars = uiObject(w, "stars", detail, {255, 0}, {210, 80});
    // Creates "star1" to "star3" at -70, 0 and 70. Each is 66 wide, so they are 4 apart and the
    // outer ones end at 103, inside the holder's half width of 105.
    for (int k = 0; k < 3; ++k) {
        Object* star = uiObject(w, "star" + std::to_string(k + 1), stars,
                                {-70 + 70 * static_cast<float>(k), 0}, {66, 66});
        image(star, nullptr, Color::white())->setPreserveAspect(true);
    }
    return row;
}

// Sets up a vertical list that sizes itself: the layout group stacks the rows, the fitter makes
// the content as high as they need, and the scroll view moves the content behind the rectangular
// mask. No rows are made here; the adapter gets the two template paths for that.
void buildList(engine::World& w, Object* canvas, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    // A sibling created before the list, so it lies behind it and isn't clipped by its mask. It
    // stands out by 5 at the sides and 15 above and below.
    roundedPanel(w, "ListPanel", canvas, {0, kListY}, {1010, kListHeight + 30},
                 style.panel.withAlpha(style.panel.a * 0.55f), 0.03f);
    Object* list = uiObject(w, "listview", canvas, {0, kListY}, {1000, kListHeight});
    // Invisible, but it takes drags that begin in the gaps between rows, where no card would catch
    // them.
    image(list, nullptr, Color::clear())->setRaycastTarget(true);
    list->addComponent<engine::RectMask>();
    auto* scroll = list->addComponent<engine::ScrollView>();
    scroll->horizontal = false;

    // Anchors and pivot are all at the top centre, so the content grows downwards from the list's
    // upper edge and the first row stays in view however many are added. The height of 0 is
    // replaced by the fitter.
    Object* content = uiObject(w, "Content", list, {0, 0}, {1000, 0}, {0.5f, 1}, {0.5f, 1});
    engine::RectTransform& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    auto* rows = content->addComponent<engine::VerticalLayoutGroup>();
    rows->setSpacing(kRowSpacing);
    // Half a gap above and below makes the content exactly one pitch per row: ten rows need 10 *
    // 200 + 9 * 30 + 30 = 2300.
    rows->setPadding({0, 0, kRowSpacing / 2, kRowSpacing / 2});
    rows->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout only places the rows; they keep the size kRowSize gives them.
    rows->setChildControlSize(false, false);
    rows->setChildForceExpand(false, false);
    content->addComponent<engine::ContentSizeFitter>()->setVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    scroll->setContent(&contentRect);

    auto* adapter = list->addComponent<ScrollViewAdapter>();
    // The adapter works on the same content rectangle the scroll view moves, so both must be set
    // to the same object.
    adapter->scrollRect = scroll;
    adapter->content = &contentRect;
    adapter->primaryItemTemplate = packRowTemplatePath(theme);
    adapter->secondItemTemplate = puzzleRowTemplatePath(theme);
}

// Input field and button share the 560 wide panel: the field covers -260 to 40 and the button 60
// to 260, with 20 between them and at both ends.
void buildTestPanel(engine::World& w, Object* canvas, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* panel = uiObject(w, "JumpLevel_Sea", canvas, {0, -760}, {560, 100});
    auto* jump = panel->addComponent<JumpLevel_Sea>();
    image(panel, nullptr, Color::bytes(0, 0, 0, 140));
    Object* field = uiObject(w, "Input", panel, {-110, 0}, {300, 84});
    image(field, nullptr, Color::white())->setRaycastTarget(true);
    auto* input = field->addComponent<engine::InputField>();
    input->setTextComponent(label(fill(w, "Text", field), "", 44, Color::black()));
    // Four characters limit a typed number to 9999.
    input->setCharacterLimit(4);
    jump->inputF = input;
    Object* go = uiObject(w, "Confirm", panel, {160, 0}, {200, 84});
    plateImage(w, go, style.button, {}, 0, 24);
    // The button keeps its callback for as long as it lives, so it holds a handle and does nothing
    // once the component is gone.
    engine::Handle<JumpLevel_Sea> self(jump);
    makeButton(go, [self] {
        if (JumpLevel_Sea* j = self.get()) j->OnConfirmBtnClick();
    });
    label(fill(w, "Label", go), "SOLVE", 40, style.buttonText, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
}

}  // namespace

// Used for registering the template and for the path given to the adapter, so the two match. The
// number is the theme's enum value, as in the other search templates.
std::string packRowTemplatePath(Theme theme) {
    return "Prefabs/Search/PackItem_" + std::to_string(static_cast<int>(theme));
}

std::string puzzleRowTemplatePath(Theme theme) {
    return "Prefabs/Search/PuzzleItem_" + std::to_string(static_cast<int>(theme));
}

// Must have run before the list makes its first row, since buildList passes on paths without
// checking them. The theme is captured by value because the loop variable is gone by the time a
// row is built.
void registerRowTemplates(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        world.registerTemplate(packRowTemplatePath(theme), [theme](engine::World& w, Object* p) {
            return packRow(w, p, theme);
        });
        world.registerTemplate(puzzleRowTemplatePath(theme), [theme](engine::World& w, Object* p) {
            return puzzleRow(w, p, theme);
        });
    }
}

// Expects the offer button's and the mask panel's templates to be registered already, as both are
// instantiated while the scene is built. UIDirectory is created early so that the buttons can
// refer to it and the later pieces can be stored in its fields.
void buildLevelScene(engine::World& w, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    w.createObject("PlaySound")->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();
    Object* canvas = sceneCanvas(w);
    buildBackground(w, canvas, theme);

    auto* screen = w.createObject("UIDirectory")->addComponent<UIDirectory>();
    engine::Handle<UIDirectory> h(screen);

    Object* tool = edgeLine(w, "directory_tool", canvas, 1);
    Object* back = roundButton(w, "back", tool, {-440, -120}, "<", theme);
    engine::Handle<Object> backHandle(back);
    // onBtnClick takes the pressed object itself, so the callback holds a second handle for the
    // button and runs only if both still exist.
    makeButton(back, [h, backHandle] {
        UIDirectory* d = h.get();
        const Object* b = backHandle.get();
        if (d && b) d->onBtnClick(*b);
    });
    Object* title = uiObject(w, "title", tool, {0, -120}, {640, 130});
    // The text is looked up once, while the scene is being built, so a language change afterwards
    // doesn't reach this label by itself.
    label(title,
          Language::LanguageService_Sea::Instance().GetStringByKey("Select Pack", "Select Pack"),
          76, style.title, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    // The shop button takes the offer button's place once the offer has ended.
    Object* shop = roundButton(w, "Shop", tool, {440, -120}, "+", theme);
    makeButton(shop, [h] {
        if (UIDirectory* d = h.get()) d->OnShopBtnClick();
    });
    // The shop and offer buttons occupy the same spot at (440, -120), so the scene starts with the
    // shop hidden. UIDirectory receives both, and whatever switches them must keep just one
    // active.
    shop->setActive(false);
    screen->scbtn = shop;
    Object* offer = w.instantiate(services::scenes::specialPanlPath(true, theme), tool);
    // The template is shared, so the position it was built with is replaced by this header's slot.
    engine::RectTransform::of(*offer).setAnchoredPosition({440, -120});
    screen->spebtn = offer;

    buildList(w, canvas, theme);
    buildTestPanel(w, canvas, theme);
    // Comes after the list and the test panel so that it is drawn above them.
    screen->zhepanl = w.instantiate(maskPanelPath(theme), canvas);
}

}  // namespace search::scenes
