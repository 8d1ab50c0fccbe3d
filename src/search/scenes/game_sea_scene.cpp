// The Search game screen "Game_Sea" in either theme: the pause and hint buttons and the clock,
// found count and best time along the top, the selection text over the board, the board with its
// line layer under the letters, and the 3 x 3 list of words to find with the shop button below.

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/line.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/widgets/canvas_match.h"
#include "search/line_board.h"
#include "search/rounded_rectangle.h"
#include "search/scenes/game_sea_look.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/ui_game.h"
#include "services/jinbi.h"

namespace search::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;

constexpr float kBoard = 1000;
constexpr float kBoardY = 60;
constexpr Vec2 kTargetWords{1000, 300};
// The banner advert's strip along the bottom edge, which the word list keeps clear of.
constexpr float kBannerStrip = 150;

using frame::scenes::bound;

engine::Button* roundButton(engine::World& w, const std::string& name, Object* parent, Vec2 at,
                            Vec2 size, engine::Color colour, const std::string& text, int fontSize,
                            engine::Color textColour, std::function<void()> click) {
    Object* o = fs::uiObject(w, name, parent, at, size);
    fs::plateImage(w, o, colour, {}, 0, std::min(size.y / 2, 44.f));
    engine::Button* button = fs::makeButton(o, std::move(click));
    fs::label(fs::fill(w, "Label", o), text, fontSize, textColour, engine::TextAnchor::MiddleCenter,
              engine::FontStyle::Bold);
    return button;
}

// A caption over a value in a plate; the value's object is named `valueName`.
void infoBox(engine::World& w, Object* tool, const std::string& name, float x,
             const std::string& caption, const std::string& valueName, const std::string& value,
             const GameSeaLook& look) {
    Object* box = fs::uiObject(w, name, tool, {x, -222}, {310, 120});
    fs::plateImage(w, box, look.info, look.boardEdge, 3, 36);
    fs::label(fs::uiObject(w, "Caption", box, {0, 32}, {290, 44}), caption, 32, look.infoCaption,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    fs::label(fs::uiObject(w, valueName, box, {0, -16}, {290, 64}), value, 54, look.infoValue,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
}

void buildTestControls(engine::World& w, Object* header, engine::Handle<UIGame> game,
                       const GameSeaLook& look) {
    Object* test = fs::uiObject(w, "TestObjs", header, {0, -90}, {440, 100});
    roundButton(w, "AutoAnswer", test, {-110, 0}, {200, 90}, look.shopButton, "ANSWER", 34,
                look.buttonText, bound(game, [](UIGame& g) { g.autoAnswer(); }));
    roundButton(w, "AutoWin", test, {110, 0}, {200, 90}, look.shopButton, "WIN", 34,
                look.buttonText, bound(game, [](UIGame& g) { g.autoWin(); }));
}

}  // namespace

void buildGameScene(engine::World& w, Theme theme) {
    const GameSeaLook& look = gameSeaLook(theme);

    Object* sound = w.createObject("PlaySound");
    sound->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();

    // The play view is the canvas itself, so the screen's paths start at "gameView".
    Object* view = engine::createUiObject(w, "gameView");
    view->addComponent<engine::Canvas>();
    view->addComponent<engine::CanvasScaler>();
    view->addComponent<CanvasMatch>();
    fs::buildBackground(w, view, theme);

    Object* controller = w.createObject("UIGame");
    UIGame* game = controller->addComponent<UIGame>();
    engine::Handle<UIGame> h(game);
    game->charViewTemplate = charViewPath(theme);
    game->answerWordTemplate = answerWordPath(theme);

    // --- top: pause, hint with the balance, then the clock, found count and best time
    Object* header = fs::edgeLine(w, "gameHeader", view, 1);
    roundButton(w, "Pause", header, {-440, -90}, {150, 110}, look.pauseButton, "II", 56,
                look.buttonText, bound(h, [](UIGame& g) { g.OnPauseBtnClick(); }));
    engine::Button* hint =
        roundButton(w, "Hint", header, {380, -90}, {270, 110}, look.hintButton, "HINT", 46,
                    look.buttonText, bound(h, [](UIGame& g) { g.OnHintBtnClick(); }));
    engine::RectTransform::of(*hint->object().find("Label")).setOffsetMax({-90, 0});
    Object* badge = fs::uiObject(w, "Badge", &hint->object(), {85, 0}, {90, 90});
    fs::image(badge, fs::art::disc(), look.buttonText.withAlpha(0.3f));
    game->hintLabel = fs::label(badge, "", 40, look.buttonText, engine::TextAnchor::MiddleCenter,
                                engine::FontStyle::Bold);
    badge->addComponent<jinbi>();
    if (ShareClass::isTestMode) buildTestControls(w, header, h, look);

    Object* tool = fs::edgeLine(w, "gameTool", view, 1);
    infoBox(w, tool, "gameToolInfo", -340, "TIME", "time", UIGame::formatTime(0), look);
    infoBox(w, tool, "wordFoundInfo", 0, "FOUND", "wordFound", "0/0", look);
    infoBox(w, tool, "bestTimeInfo", 340, "BEST", "time", UIGame::formatBestTime(0), look);

    // --- the selection text: its box follows the letters' width
    Object* box = fs::uiObject(w, "movingCharsBox", view, {0, kBoardY + kBoard / 2 + 70}, {80, 80});
    box->addComponent<engine::Image>()->setColor(look.boardEdge);
    box->addComponent<UIMovingCharBg>();
    auto* row = box->addComponent<engine::HorizontalLayoutGroup>();
    row->setChildControlSize(true, true);
    row->setChildForceExpand(false, false);
    auto* fitter = box->addComponent<engine::ContentSizeFitter>();
    fitter->setHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    fitter->setVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    engine::Text* moving =
        fs::label(fs::uiObject(w, "movingChars", box, {0, 0}, {80, 80}), "", 64, look.selectionText,
                  engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    moving->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    moving->object().setTag("movingChars");

    // --- the board: its frame, the lines under the letters, the letters, the flying word
    Object* container = fs::uiObject(w, "gameContainer", view, {0, kBoardY}, {kBoard, kBoard});
    container->setTag("gameContainer");
    Object* frame = fs::uiObject(w, "BoardFrame", container, {0, 0}, {kBoard + 40, kBoard + 40});
    fs::plateImage(w, frame, look.board, look.boardEdge, 5, 44);

    Object* lines = fs::uiObject(w, "lineBoard", container, {0, 0}, {kBoard, kBoard});
    lines->setTag("lineBoard");
    Object* line = fs::uiObject(w, "line", lines, {0, 0}, {0, 0});
    auto* mesh = line->addComponent<engine::LineWidget>();
    mesh->setPoints({{0, 0}, {0, 1}});
    mesh->setRoundEnds(true);
    line->setActive(false);
    auto* lineBoard = lines->addComponent<LineBoard>();
    lineBoard->AnswerLine = answerLinePath(theme);

    Object* board = fs::uiObject(w, "gameBoard", container, {0, 0}, {kBoard, kBoard});
    board->setTag("gameBoard");
    // Takes the board's presses and releases for the line layer.
    auto* boardImage = board->addComponent<engine::Image>();
    boardImage->setColor(engine::Color::clear());
    boardImage->setRaycastTarget(true);
    board->addComponent<engine::GridLayoutGroup>();
    engine::Handle<LineBoard> heldLines(lineBoard);
    auto* events = board->addComponent<engine::PointerEvents>();
    events->down.addPersistentListener([heldLines](engine::PointerEvent&) {
        if (LineBoard* l = heldLines.get()) l->TouchDwon();
    });
    events->up.addPersistentListener([heldLines](engine::PointerEvent&) {
        if (LineBoard* l = heldLines.get()) l->TouchUp();
    });

    engine::Text* wordUp =
        fs::label(fs::uiObject(w, "wordUp", container, {0, 0}, {kBoard, 140}), "", 110,
                  look.selectionText, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    wordUp->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    wordUp->object().setActive(false);

    // --- bottom: the words to find in 3 x 3 cells; the shop button joins them after the words
    Object* bottom = fs::edgeLine(w, "gameBottom", view, 0);
    // A plate under the list keeps the words readable over the scenery.
    Object* plate =
        fs::uiObject(w, "WordsPlate", bottom, {0, kBannerStrip + 30 + kTargetWords.y / 2},
                     {kTargetWords.x + 40, kTargetWords.y + 16});
    fs::plateImage(w, plate, look.info, look.boardEdge, 3, 36);
    Object* words = fs::uiObject(w, "targetWords", bottom,
                                 {0, kBannerStrip + 30 + kTargetWords.y / 2}, kTargetWords);
    words->setTag("answerWordsContainer");
    auto* grid = words->addComponent<engine::GridLayoutGroup>();
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    roundButton(w, "Shop", bottom, {0, kBannerStrip + 10}, {260, 84}, look.shopButton, "SHOP", 40,
                look.buttonText, bound(h, [](UIGame& g) { g.OnShopBtnClick(); }));

    game->zhepanl = w.instantiate(fs::maskPanelPath(theme), view);
}

}  // namespace search::scenes
