// The Cross level screen "Game_Cro" in either theme: a header with pause, level title and coins,
// the board in the upper part of the screen, the word display and the toast, the letter wheel
// with its trace at the bottom between the shuffle and bonus-words buttons, and the dim layer
// with the screen's panels over everything.

#include <string>

#include "cross/core/vx_game_board.h"
#include "cross/core/vx_game_controller.h"
#include "cross/core/vx_hint_buttons.h"
#include "cross/core/vx_lines.h"
#include "cross/core/vx_tishi.h"
#include "cross/core/vx_value_keyarry.h"
#include "cross/core/vx_xs_text.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_sound_manager.h"
#include "cross/scenes/cross_look.h"
#include "cross/scenes/cross_scenes.h"
#include "cross/screens/vx_coin_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/sound_clips.h"
#include "frame/widgets/canvas_match.h"
#include "frame/widgets/test_hooks.h"
#include "services/vx_coin_recorder.h"

namespace cross::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using frame::scenes::fill;
using frame::scenes::label;
using frame::scenes::makeButton;
using frame::scenes::plateImage;
using frame::scenes::uiObject;
namespace art = frame::scenes::art;

// Canvas units, origin at the centre, y up; the screen is 1080 x 1920 at the reference size.
constexpr Vec2 kBoardArea{1040, 760};
constexpr float kBoardCentre = 385;  // the area spans y 5 to 765, under the header
// The 80-unit plate covers y -85 to -5, between the board area's lower edge at 5 and the wheel's
// top at -120.
constexpr float kDisplayY = -45;
// The wheel keeps clear of the banner advert's strip along the bottom edge (150 units).
constexpr float kWheelY = -450;
// In the key panel's units. The wheel picture is 660 wide, radius 330, so a letter centred on this
// circle has 90 units to the rim.
constexpr float kWheelRadius = 240;
// The side buttons stand in two columns beside the wheel, 170 apart from kWheelY - 170 up to
// kWheelY + 340, all below the board's area: a board as wide as the area reaches its corners.
constexpr float kSideButtonX = 455;

using frame::scenes::bound;

// The disc picture is already coloured, so it is drawn with a white tint that leaves it as it is.
// Centred on kSideButtonX, the 120-unit button covers 395 to 515, inside the half screen of 540
// and clear of the wheel's edge at 330.
Object* roundButton(engine::World& w, const std::string& name, Object* parent, Vec2 at,
                    const CrossLook& look, const std::string& caption, std::function<void()> fn) {
    Object* o = uiObject(w, name, parent, at, {120, 120});
    frame::scenes::image(o, colouredDisc(look.button), Color::white());
    label(fill(w, "Text", o), caption, 30, look.buttonInk, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    makeButton(o, std::move(fn));
    return o;
}

Object* textButton(engine::World& w, const std::string& name, Object* parent, Vec2 at, Vec2 size,
                   const CrossLook& look, const std::string& caption, std::function<void()> fn) {
    Object* o = uiObject(w, name, parent, at, size);
    plateImage(w, o, look.button, {}, 0, 40);
    label(fill(w, "Text", o), caption, 48, look.buttonInk, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    makeButton(o, std::move(fn));
    return o;
}

// A scene panel: centred, hidden, over the dim layer.
Object* panel(engine::World& w, const std::string& name, Object* parent, Vec2 size,
              const CrossLook& look) {
    Object* o = uiObject(w, name, parent, {0, 60}, size);
    // The plate takes taps itself, so a tap between the panel's buttons does not fall through to
    // what lies behind it.
    plateImage(w, o, look.panel, look.panelEdge, 6, 44)->setRaycastTarget(true);
    o->setActive(false);
    return o;
}

engine::Text* panelText(engine::World& w, const std::string& name, Object* parent, Vec2 at,
                        Vec2 size, const std::string& text, int fontSize, const CrossLook& look,
                        engine::FontStyle style = engine::FontStyle::Normal) {
    return label(uiObject(w, name, parent, at, size), text, fontSize, look.panelInk,
                 engine::TextAnchor::MiddleCenter, style);
}

// At 1080 wide the parts run from the left as pause 25 to 145, trees 160 to 310, title 340 to 740
// and coins 760 to 1020, so widening one means moving its neighbours.
void buildHeader(engine::World& w, Object* canvas, vx_GameController& control,
                 const CrossLook& look) {
    engine::Handle<vx_GameController> h(&control);
    Object* top = uiObject(w, "Header", canvas, {0, -90}, {0, 150}, {0, 1}, {1, 1});
    // The pause panel does not exist yet: buildPanels sets c.pause later, so the pointer is read
    // at the tap and checked.
    roundButton(w, "Pause", top, {-455 + 540, 0}, look, "II", bound(h, [](vx_GameController& c) {
                    if (vx_PauseAnds* p = c.pause.get()) p->Opentn();
                }));
    // roundButton anchors at the centre, so the button is moved to the left edge here. The x of
    // -455 + 540 = 85 is the side-button column measured from that edge instead of from the
    // centre.
    engine::RectTransform::of(*top->find("Pause")).setAnchors({0, 0.5f}, {0, 0.5f});
    control.title = label(uiObject(w, "Title", top, {0, 0}, {400, 110}), "", 64, look.header,
                          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    Object* coins = uiObject(w, "Coins", top, {-190, 0}, {260, 96}, {1, 0.5f}, {1, 0.5f});
    plateImage(w, coins, look.display, {}, 0, 44);
    frame::scenes::image(uiObject(w, "Icon", coins, {-88, 0}, {64, 64}), art::disc(), look.coin);
    engine::Text* count =
        label(uiObject(w, "Text", coins, {28, 0}, {170, 80}), "", 48, look.displayInk,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    coins->addComponent<vx_CoinRecorder>();
    coins->addComponent<vx_CoinText>()->text = count;

    // One tree per pack played.
    Object* trees = uiObject(w, "Trees", top, {235, 0}, {150, 96}, {0, 0.5f}, {0, 0.5f});
    plateImage(w, trees, look.display, {}, 0, 44);
    frame::scenes::image(uiObject(w, "Icon", trees, {-38, 0}, {52, 52}), art::disc(), look.found);
    auto* growth = trees->addComponent<vx_TreeGrowth>();
    growth->count = label(uiObject(w, "Text", trees, {26, 0}, {80, 80}), "", 44, look.displayInk,
                          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    control.vx_TreeGrowth = growth;
}

// Prepares an empty board: the grid, the sizes and the template paths are set, and no cell is made
// here. The controller keeps the component, which buildHintPicker later reads to find the board
// object and its parent.
void buildBoard(engine::World& w, Object* canvas, vx_GameController& control, Theme theme) {
    Object* area = uiObject(w, "BoardArea", canvas, {0, kBoardCentre}, kBoardArea);
    Object* boardObject = uiObject(w, "GameBoard", area, {0, 0}, {0, 0});
    auto* grid = boardObject->addComponent<engine::GridLayoutGroup>();
    grid->setStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    // With the upper left corner and a horizontal axis the grid fills row by row, so child order
    // is row-major: on a board five wide, child 7 lands in row 1, column 2, counting from 0.
    grid->setStartAxis(engine::GridLayoutGroup::StartAxis::Horizontal);
    grid->setChildAlignment(engine::TextAnchor::UpperLeft);
    // The margin every build leaves around the board: 2.6 spacings of the area.
    grid->setSpacing({8, 8});
    auto* board = boardObject->addComponent<vx_GameBoard>();
    board->Item = cellTemplatePath(theme);
    board->EmptyItem = emptyCellTemplatePath(theme);
    board->LastLetterTemplate = letterFlagTemplatePath(theme);
    // The area, not the board object, because the board is lifted into the picker at times while
    // the area stays in place.
    board->Root = &engine::RectTransform::of(*area);
    // Without a cap a small board could get huge cells: three rows sharing 760 units would take
    // about 250 each.
    board->MaxCellSize = 150;
    Object* spawn = uiObject(w, "QuestionMarkSpawn", canvas, {0, 0}, {0, 0});
    spawn->setActive(false);
    board->QuestionMarkSpawn = spawn;
    control.gameBoard = board;
}

// The component sits on a holder that stays active, while the plate and word live in a child that
// can be shown and hidden without stopping the component. display->Game is not set here, because
// the flight layer is made later; buildGameScene fills it in.
void buildWordDisplay(engine::World& w, Object* canvas, vx_GameController& control,
                      const CrossLook& look, Theme theme) {
    Object* holder = uiObject(w, "WordDisplay", canvas, {0, kDisplayY}, {0, 0});
    auto* display = holder->addComponent<vx_xsText>();
    Object* panelObject = uiObject(w, "Panel", holder, {0, 0}, {60, 80});
    plateImage(w, panelObject, look.display, {}, 0, 40);
    engine::Text* word =
        label(uiObject(w, "Text", panelObject, {0, 0}, {0, 80}), "", 56, look.displayInk,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // The text rect is 0 wide, so a wrapping text would have no room; overflow lets the word
    // spread evenly from the centre whatever its length.
    word->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    panelObject->setActive(false);
    display->rect = &engine::RectTransform::of(*panelObject);
    display->text = word;
    display->textpre = flyingLetterTemplatePath(theme);
    display->BonusStarTemplate = bonusStarTemplatePath(theme);
    control.xText = display;
}

void buildToast(engine::World& w, Object* canvas, const CrossLook& look) {
    Object* toast = uiObject(w, "Tishi", canvas, {0, 200}, {640, 110});
    plateImage(w, toast, look.panel, look.panelEdge, 4, 44);
    label(uiObject(w, "Text", toast, {0, 0}, {600, 100}), "", 44, look.panelInk,
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    toast->addComponent<engine::CanvasGroup>();
    toast->addComponent<vx_tishi>();
}

// Builds the wheel's fixed parts and leaves the letters to the pool, which gets the panel and the
// button template. It must run before buildPanels, which takes the bonus button from
// control.Ewordtran.
void buildWheel(engine::World& w, Object* canvas, Object* controlObject, vx_GameController& control,
                const CrossLook& look, Theme theme) {
    // Buttons, segments and the finger's marker share the key panel's frame, centred on the wheel.
    Object* keyPanel = uiObject(w, "KeyPanel", canvas, {0, kWheelY}, {660, 660});
    // The group lets the whole wheel be faded or closed to taps at once. The panel covers y -780
    // to -120, so 30 units stay free above the banner strip, whose top is at -810.
    keyPanel->addComponent<engine::CanvasGroup>();
    frame::scenes::image(uiObject(w, "WheelBack", keyPanel, {0, 0}, {660, 660}),
                         colouredDisc(look.wheel), Color::white());
    frame::scenes::image(uiObject(w, "WheelEdge", keyPanel, {0, 0}, {660, 660}), art::circle(5),
                         look.wheelEdge);
    // A zero offset keeps the segments' local coordinates equal to the panel's, so a letter's
    // position can serve as a line end unchanged.
    Object* lines = uiObject(w, "Lines", keyPanel, {0, 0}, {0, 0});
    Object* live = buildSegment(w, lines, theme, "Xline");
    auto* xline = live->addComponent<vx_Xline>();
    xline->doMove = false;
    live->setActive(false);
    Object* marker = uiObject(w, "Cancao", lines, {0, 0}, {0, 0});
    xline->cancao = &engine::RectTransform::of(*marker);
    auto* trace = lines->addComponent<vx_lines>();
    trace->xline = xline;
    trace->vx_sline = segmentTemplatePath(theme);

    // The controller object is still inactive, so the pool does not wake on being added and finds
    // keyPanl and Keybtn already set when it does.
    auto* pool = controlObject->addComponent<vx_valueKeyarry>();
    pool->keyPanl = keyPanel;
    pool->Keybtn = letterButtonTemplatePath(theme);
    control.keyButtonLocalRadius = kWheelRadius;

    engine::Handle<vx_GameController> h(&control);
    roundButton(w, "Shuffle", canvas, {-kSideButtonX, kWheelY + 170}, look, "MIX",
                bound(h, [](vx_GameController& c) { c.shuffle(); }));
    Object* bonus =
        roundButton(w, "BonusWords", canvas, {-kSideButtonX, kWheelY - 170}, look, "BONUS",
                    bound(h, [](vx_GameController& c) { c.OnEWordBtnClick(); }));
    // buildPanels finds this label by the path Count/Text and uses the result at once, so neither
    // name may change alone. The offset of 42 each way is about 59 from the centre, which puts the
    // badge on the button's 60-unit rim.
    Object* badge = uiObject(w, "Count", bonus, {42, 42}, {52, 52});
    frame::scenes::image(badge, art::disc(), look.star);
    label(fill(w, "Text", badge), "", 30, look.panel, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    control.Ewordtran = bonus;
    Object* tests = uiObject(w, "TestObjs", canvas, {kSideButtonX, kWheelY - 170}, {120, 120});
    tests->addComponent<TestObjs>();
    roundButton(w, "Solve", tests, {0, 0}, look, "TEST",
                bound(h, [](vx_GameController& c) { c.OnTestBtnClick(); }));
    control.TestObjs = tests;
}

// A help button with its price tag, a small plate in its lower corner.
Object* helpButton(engine::World& w, const std::string& name, Object* parent, Vec2 at,
                   const CrossLook& look, const std::string& caption, const std::string& tagName,
                   std::function<void()> fn, engine::Text** price) {
    // The tag is a child of the button, so it moves and hides with it. price is written without a
    // check, so callers must pass a real address.
    Object* o = roundButton(w, name, parent, at, look, caption, std::move(fn));
    Object* tag = uiObject(w, tagName, o, {0, -62}, {96, 40});
    plateImage(w, tag, look.star, {}, 0, 18);
    *price = label(fill(w, "Text", tag), "", 26, look.panel, engine::TextAnchor::MiddleCenter,
                   engine::FontStyle::Bold);
    return o;
}

void buildHelps(engine::World& w, Object* canvas, vx_GameController& control, const CrossLook& look,
                Theme theme) {
    engine::Handle<vx_GameController> h(&control);
    // One variable serves four calls and each overwrites it, so its value must be copied to the
    // button's component before the next helpButton call.
    engine::Text* price = nullptr;
    Object* hint =
        helpButton(w, "Hint", canvas, {kSideButtonX, kWheelY + 170}, look, "HINT", "Price",
                   bound(h, [](vx_GameController& c) { c.OnHintBtnClick(); }), &price);
    auto* hintButton = hint->addComponent<vx_GameHintBtn>();
    hintButton->PriceText = price;
    hintButton->HintSaleImage = hintSaleBadgeTemplatePath(theme);
    hintButton->SaleTimeText =
        label(uiObject(w, "SaleTime", hint, {0, 76}, {140, 36}), "", 26, look.star,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    control.HintBtn = hintButton;

    // The holder fills the canvas just as the picker does, so the button's position of (455, -110)
    // means the same place under either parent and lifting it causes no jump.
    Object* superParent = fill(w, "SuperHintHolder", canvas);
    Object* super = helpButton(
        w, "SuperHint", superParent, {kSideButtonX, kWheelY + 340}, look, "PICK", "Price",
        bound(h, [](vx_GameController& c) { c.OnSelectHintButtonClick(); }), &price);
    auto* superButton = super->addComponent<vx_SuperHintBtn>();
    superButton->priceText = price;
    // The text's parent is the tag plate, so hiding this object removes the price with its
    // background.
    superButton->priceTips = price->object().parent();
    control.superHintButton = superButton;
    control.hintSelectButton = super;

    Object* fillButton =
        helpButton(w, "FillLetter", canvas, {kSideButtonX, kWheelY}, look, "", "Price",
                   bound(h, [](vx_GameController& c) { c.OnFillLetterBtnClick(); }), &price);
    auto* fillTag = fillButton->addComponent<vx_FillLetterButton>();
    fillTag->priceText = price;
    fillTag->priceTips = price->object().parent();
    fillButton->setActive(false);
    control.FillLetterBtn = fillButton;
    control.fillLetterPriceContainer = price->object().parent();

    Object* count = helpButton(
        w, "LetterCount", canvas, {-kSideButtonX, kWheelY + 340}, look, "123", "LeftCountPrice",
        bound(h, [](vx_GameController& c) { c.OnLetterCountBtnClick(); }), &price);
    count->setActive(false);
    control.LetterCountBtn = count;

    // Level with the wheel, as the fill-letter button is on the right.
    Object* dictionary =
        roundButton(w, "Dictionary", canvas, {-kSideButtonX, kWheelY}, look, "ABC",
                    bound(h, [](vx_GameController& c) { c.OnDictionaryBtnClick(); }));
    dictionary->setActive(false);
    control.DictionaryBtn = dictionary->getComponent<engine::Button>();
}

// Over every panel: while it is open only the board and the super-hint button lifted into it
// take taps.
void buildHintPicker(engine::World& w, Object* canvas, vx_GameController& control,
                     const CrossLook& look) {
    engine::Handle<vx_GameController> h(&control);
    // Filled by buildHelps, so that must have run; if it is missing, the dialog is still built,
    // with null for the button and its parent.
    vx_SuperHintBtn* superButton = control.superHintButton.get();
    Object* super = superButton ? &superButton->object() : nullptr;
    Object* superParent = super ? super->parent() : nullptr;
    // The cell picker: the board and the super-hint button are lifted into it while it is open.
    Object* picker = fill(w, "HintSelect", canvas);
    // Fully transparent but a raycast target, so the screen behind stays visible while the taps
    // meant for it are caught here.
    frame::scenes::image(picker, art::disc(), Color::clear())->setRaycastTarget(true);
    auto* dialog = picker->addComponent<vx_HintSelectDialog>();
    // Covers y -165 to -75, under the board area, so the text does not hide cells while the player
    // picks one.
    dialog->msg = label(uiObject(w, "Message", picker, {0, -120}, {900, 90}), "", 54, look.star,
                        engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    engine::Handle<vx_HintSelectDialog> d(dialog);
    dialog->cancelButton =
        textButton(w, "Cancel", picker, {-200, kWheelY}, {320, 110}, look, "Cancel", [d] {
            // The handle is resolved at each tap and not once at build time, so a tap after the
            // dialog is gone does nothing.
            if (vx_HintSelectDialog* p = d.get()) p->Hide();
        });
    // Confirm goes to the controller, while Cancel just hides the dialog.
    dialog->confirmButton =
        textButton(w, "Confirm", picker, {200, kWheelY}, {320, 110}, look, "OK",
                   bound(h, [](vx_GameController& c) { c.OnSelectHintDialogOkClick(); }));
    if (vx_GameBoard* board = control.gameBoard.get()) {
        dialog->gameBoard = &board->object();
        // The home parents are read now, while both objects are still in place; read after the
        // lift, they would name the picker itself.
        dialog->gameBoardParent = board->object().parent();
    }
    dialog->superHintButton = super;
    dialog->superHintButtonParent = superParent;
    picker->setActive(false);
    control.hintSelectDialog = dialog;
}

// Children of one parent draw in the order they are made, so the sequence here sets the stacking:
// dim layer, dialog canvas with its panels, then the praise text. It runs after buildWheel, whose
// bonus button it uses.
void buildPanels(engine::World& w, Object* canvas, vx_GameController& control,
                 const CrossLook& look, Theme theme) {
    engine::Handle<vx_GameController> h(&control);
    engine::Object* dim = w.instantiate(frame::scenes::dialogBackgroundPath(theme), canvas);
    // If the dim template gives no object, the controller's reference is null and the rest is
    // still built.
    control.zhepanl = dim ? dim->getComponent<engine::Image>() : nullptr;
    Object* dialogs = fill(w, "DialogCanvas", canvas);
    control.dialogCanvas = dialogs;

    Object* pauseObject = panel(w, "Pause", dialogs, {760, 640}, look);
    auto* pause = pauseObject->addComponent<vx_PauseAnds>();
    panelText(w, "Title", pauseObject, {0, 210}, {680, 100}, "Pause", 64, look,
              engine::FontStyle::Bold);
    engine::Handle<vx_PauseAnds> p(pause);
    textButton(w, "Resume", pauseObject, {0, 60}, {480, 120}, look, "Resume", [p] {
        if (vx_PauseAnds* d = p.get()) d->guan();
    });
    textButton(w, "Home", pauseObject, {0, -100}, {480, 120}, look, "Home", [p] {
        if (vx_PauseAnds* d = p.get()) d->Home();
    });
    textButton(w, "AskFriend", pauseObject, {0, -240}, {480, 120}, look, "Ask a friend",
               bound(h, [](vx_GameController& c) { c.OnAskFriendBtnClcik(); }));
    control.pause = pause;

    Object* bonusPanel = panel(w, "BonusWordsPanel", dialogs, {760, 760}, look);
    auto* ep = bonusPanel->addComponent<vx_Epanl>();
    panelText(w, "Title", bonusPanel, {0, 290}, {680, 100}, "Bonus words", 56, look,
              engine::FontStyle::Bold);
    ep->rows = panelText(w, "Rows", bonusPanel, {0, 10}, {680, 420}, "", 44, look);
    engine::Handle<vx_Epanl> e(ep);
    textButton(w, "Close", bonusPanel, {0, -290}, {360, 110}, look, "OK", [e] {
        if (vx_Epanl* panelComponent = e.get()) panelComponent->Show(false);
    });
    ep->body = bonusPanel;
    ep->button = control.Ewordtran;
    if (engine::Object* b = control.Ewordtran.get())
        ep->countText = b->find("Count/Text")->getComponent<engine::Text>();
    // The component lives beside the panel so that its delayed rows run while the panel is shut.
    control.ep = ep;

    Object* hint = panel(w, "HintTutorial", dialogs, {800, 420}, look);
    auto* hyd = hint->addComponent<vx_HintTutorial>();
    panelText(w, "Text", hint, {0, 60}, {720, 220},
              "Stuck on a word? A hint uncovers one of its letters.", 44, look);
    engine::Handle<vx_HintTutorial> ht(hyd);
    textButton(w, "OK", hint, {0, -130}, {320, 110}, look, "OK", [ht] {
        if (vx_HintTutorial* t = ht.get()) t->backbtn();
    });
    control.hyd = hyd;

    Object* super = fill(w, "SuperHintTutorial", dialogs);
    // Switched off before its component is added, so the tutorial does not wake halfway through
    // being built.
    super->setActive(false);
    // The clear full-screen image makes the whole screen one button, so a tap outside the note
    // also moves the player on.
    frame::scenes::image(super, art::disc(), Color::clear())->setRaycastTarget(true);
    auto* superTutorial = super->addComponent<vx_SuperHintTutorial>();
    Object* note = uiObject(w, "Note", super, {0, 60}, {800, 300});
    plateImage(w, note, look.panel, look.panelEdge, 4, 44);
    panelText(w, "Text", note, {0, 0}, {740, 260},
              "A super hint lets you pick the letter to uncover. Tap to go on.", 44, look);
    engine::Handle<vx_SuperHintTutorial> st(superTutorial);
    makeButton(super, [st] {
        if (vx_SuperHintTutorial* t = st.get()) t->HideTutorial();
    });
    control.superHintTutorial = superTutorial;

    // Over the tutorials: a tutorial a found word opened stays under the win's dialog.
    Object* complete = fill(w, "LevelCompleted", dialogs);
    complete->setActive(false);
    auto* dialog = complete->addComponent<vx_LevelCompletedDialog>();
    Object* body = uiObject(w, "Content", complete, {0, 60}, {820, 720});
    plateImage(w, body, look.panel, look.panelEdge, 6, 44)->setRaycastTarget(true);
    dialog->content = body;
    dialog->heading =
        panelText(w, "Title", body, {0, 240}, {740, 120}, "", 72, look, engine::FontStyle::Bold);
    dialog->details = panelText(w, "Details", body, {0, 70}, {740, 220}, "", 46, look);
    engine::Handle<vx_LevelCompletedDialog> d(dialog);
    textButton(w, "Next", body, {0, -250}, {440, 130}, look, "Next", [d] {
        if (vx_LevelCompletedDialog* c = d.get()) c->OnNextButtonClick();
    });
    // Its slot at -165 to -65, between the details and Next, is kept even while the button is
    // hidden, so the other parts need not move when it appears.
    Object* dictionary =
        textButton(w, "Dictionary", body, {0, -115}, {440, 100}, look, "Dictionary", [d] {
            if (vx_LevelCompletedDialog* c = d.get()) c->OnDictionaryBtnClick();
        });
    dictionary->setActive(false);
    dialog->dictionaryButton = dictionary;
    control.levelCompletedDialog = dialog;

    // A child of the canvas and not of the dialog layer, made after it, so the praise is drawn
    // over the panels and does not depend on their being open.
    Object* praise = uiObject(w, "Praise", canvas, {0, 200}, {700, 140});
    auto* guli = praise->addComponent<vx_guli>();
    engine::Text* praiseText = label(fill(w, "Text", praise), "", 80, look.star,
                                     engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // Only the text is hidden; the parent with vx_guli stays active and so can still run when
    // praise is due.
    praiseText->object().setActive(false);
    guli->label = praiseText;
    control.gulisrc = guli;
}

}  // namespace

// The builders pass objects to each other through the controller's fields, so their order matters:
// board, wheel and helps come before the panels and the picker that read them. Canvas children are
// also drawn in creation order, which is why the background comes first and the picker last.
void buildGameScene(engine::World& w, Theme theme) {
    const CrossLook& look = crossLook(theme);
    w.createObject("vx_SoundManager")->addComponent<vx_SoundManager>()->soundtype =
        frame::standardSoundClips();
    w.createObject("EventSystem");
    w.createObject("vx_WaitForAds")->addComponent<vx_WaitForAds>();

    Object* canvas = engine::createUiObject(w, "UICanvas");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>();
    canvas->addComponent<CanvasMatch>();
    frame::scenes::buildBackground(w, canvas, theme);

    // The controller wakes last, once every object it reaches exists.
    Object* controlObject = w.createObject("GameController");
    // While the object is inactive its components can be added and filled without waking.
    // Switching it on earlier would start the controller with null references to the board, wheel
    // and dialogs.
    controlObject->setActive(false);
    auto* control = controlObject->addComponent<vx_GameController>();
    control->h = guideTemplatePath(theme);
    control->hintLetterSpecialEffect = hintEffectTemplatePath(theme);
    control->hintobj = hintMarkerTemplatePath(theme);
    control->wordDefinationDialogTemplate = wordDefinitionTemplatePath(theme);

    buildBoard(w, canvas, *control, theme);
    buildWordDisplay(w, canvas, *control, look, theme);
    buildWheel(w, canvas, controlObject, *control, look, theme);
    buildToast(w, canvas, look);
    // Created after the board, wheel and toast but before the header, so letters in this layer
    // pass over the first three and under the header, the help buttons and the dialogs.
    Object* flights = fill(w, "FlyingLetters", canvas);
    control->GameC = flights;
    buildHeader(w, canvas, *control, look);
    buildHelps(w, canvas, *control, look, theme);
    buildPanels(w, canvas, *control, look, theme);
    buildHintPicker(w, canvas, *control, look);
    // The display was built before the flight layer existed, so the link is made now, still ahead
    // of the controller's start.
    if (vx_xsText* display = control->xText.get()) display->Game = flights;
    controlObject->setActive(true);
}

}  // namespace cross::scenes
