// The templates the Search game screen makes its pieces from: a letter cell, an entry of the word
// list, a found word's line, and the word item of the hint dialog; and the screen's registration.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/collider.h"
#include "engine/ui/line.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "search/char_view.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/game_sea_look.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/serch_data.h"
#include "services/scenes/services_scenes.h"

namespace search::scenes {

namespace {

using engine::Object;
namespace fs = frame::scenes;

// The suffix is the enum's integer value, so a theme with value 1 turns "Game_Sea" into
// "Game_Sea_1". Renumbering Theme changes every path made here.
std::string themed(const std::string& base, Theme theme) {
    return base + "_" + std::to_string(static_cast<int>(theme));
}

// Letters take most of the cell, so an accent above a capital stays inside it on 11 x 11 grids.
constexpr float kLetterShare = 0.6f;

// Makes one letter cell with an empty letter; the CharView on the root is given its label here and
// doesn't have to search for it. No look is needed, since the letter is black in both themes.
Object* buildCharView(engine::World& w, Object* parent) {
    const float size = CharView::size;
    Object* cell = fs::uiObject(w, "CharView", parent, {0, 0}, {size, size});
    // The font size follows the cell: a size of 100 would give 60, rounded to the nearest whole
    // number.
    engine::Text* letter = fs::label(
        fs::fill(w, "Text", cell), "", static_cast<int>(std::lround(size * kLetterShare)),
        engine::Color::black(), engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    cell->addComponent<engine::BoxCollider>();
    auto* view = cell->addComponent<CharView>();
    view->text = letter;
    // This is the letter's own rectangle, not the cell's, so moving or scaling through it leaves
    // the cell and its collider where they are.
    view->trec = &engine::RectTransform::of(letter->object());
    return cell;
}

// The text component sits on the entry's root, not on a child. At 330 wide, three entries take 990
// of the word list's 1000.
Object* buildAnswerWord(engine::World& w, Object* parent, const GameSeaLook& look) {
    Object* entry = fs::uiObject(w, "AnswerWord", parent, {0, 0}, {330, 100});
    engine::Text* text = fs::label(entry, "", 46, look.word, engine::TextAnchor::MiddleCenter,
                                   engine::FontStyle::Bold);
    // The longest words of an 11 x 11 grid shrink to their cell instead of running into the next.
    text->setBestFit(true, 24);
    return entry;
}

// Both themes register this same builder, and it sets no colour, so whoever makes a line has to
// colour it. The short segment only gives the mesh two valid points to start with.
Object* buildAnswerLine(engine::World& w, Object* parent) {
    Object* line = fs::uiObject(w, "AnswerLine", parent, {0, 0}, {0, 0});
    auto* mesh = line->addComponent<engine::LineWidget>();
    mesh->setPoints({{0, 0}, {0, 1}});
    mesh->setRoundEnds(true);
    return line;
}

// The button and its raycast target are on the child "hint_text", not on the root, so a click
// handler has to be attached there.
Object* buildHintItem(engine::World& w, Object* parent, const GameSeaLook& look) {
    Object* item = fs::uiObject(w, "HintItem", parent, {0, 0}, {700, 110});
    Object* hint = fs::fill(w, "hint_text", item);
    fs::image(hint, fs::art::plate(30), look.panel.row, true)->setRaycastTarget(true);
    hint->addComponent<engine::Button>();
    fs::label(fs::fill(w, "Text", hint), "", 50, look.panel.text, engine::TextAnchor::MiddleCenter,
              engine::FontStyle::Bold);
    // The item is 110 high, so -55 centres the divider on its bottom edge, between this item and
    // the next.
    Object* divider = fs::uiObject(w, "hint_item_divider", item, {0, -55}, {600, 3});
    fs::image(divider, nullptr, look.panel.quietText.withAlpha(0.5f));
    return item;
}

}  // namespace

// Registration and buildGameScene both take the path from here, so the name a template is stored
// under and the name it is requested by can't drift apart.
std::string charViewPath(Theme theme) {
    return themed("Prefabs/Search/CharView", theme);
}
std::string answerWordPath(Theme theme) {
    return themed("Prefabs/Search/AnswerWord", theme);
}
std::string answerLinePath(Theme theme) {
    return themed("Prefabs/Search/AnswerLine", theme);
}
std::string hintItemPath(Theme theme) {
    return themed("Prefabs/Search/HintItem", theme);
}

// The lambdas run long after this function returns and hold the look by reference, so gameSeaLook
// must keep returning an object that lives as long as the world's templates.
void registerGameTemplates(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        const GameSeaLook& look = gameSeaLook(theme);
        world.registerTemplate(charViewPath(theme), &buildCharView);
        world.registerTemplate(answerWordPath(theme), [&look](engine::World& w, Object* p) {
            return buildAnswerWord(w, p, look);
        });
        world.registerTemplate(answerLinePath(theme), &buildAnswerLine);
        world.registerTemplate(hintItemPath(theme), [&look](engine::World& w, Object* p) {
            return buildHintItem(w, p, look);
        });
    }
}

// The shared templates may already have been registered by another screen, so each group is
// guarded by a check on one path, the Space one, which stands for the whole group. The search
// templates and scenes have no such guard.
void registerGameSea(engine::World& world) {
    // The screen's dialogs sit under the shared mask panel; the shop is one of the shared panels.
    if (!world.hasTemplate(fs::maskPanelPath(Theme::Space))) fs::registerDialogPieces(world);
    if (!world.hasTemplate(services::scenes::specialPanlPath(true, Theme::Space)))
        services::scenes::registerServicesTemplates(world);
    // Templates are only looked up when a scene is built, but buildGameScene instantiates the mask
    // panel, so all of this must be done before the first scene loads.
    registerGameTemplates(world);
    registerGameDialogs(world);
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerScene(themed("Game_Sea", theme),
                            [theme](engine::World& w) { buildGameScene(w, theme); });
}

// Turns a running number into a pack and a place in it by subtracting pack sizes. With packs of 10
// and 20, level 10 is the first puzzle of the second pack and level 25 is its sixteenth (child
// 15). Without packs it logs an error and leaves the current selection alone.
void openGameScreen(int level) {
    ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance();
    if (!store || store->PuzzlePackList().empty()) {
        engine::log::error("Search game screen: no puzzle packs are loaded");
        return;
    }
    const auto& packs = store->PuzzlePackList();
    int group = 0;
    int child = std::max(level, 0);
    // The loop stops at the last pack even if the number is still too large, so group stays a
    // valid index.
    while (group + 1 < static_cast<int>(packs.size()) &&
           child >= packs[static_cast<std::size_t>(group)].GetSize()) {
        child -= packs[static_cast<std::size_t>(group)].GetSize();
        ++group;
    }
    // With packs of 10 and 20, level 35 arrives here as child 25 and becomes 19. An empty last
    // pack would give -1, which the max below raises to 0.
    child = std::min(child, packs[static_cast<std::size_t>(group)].GetSize() - 1);
    SerchData::GroupIndex = group;
    SerchData::ChildIndex = std::max(child, 0);
    // The selection is stored before the load is requested, so the new screen never starts with
    // the previous puzzle's indices.
    TimeCheck::TimeStart("Level");
    SceneLoader::LoadScene("Game_Sea");
}

}  // namespace search::scenes
