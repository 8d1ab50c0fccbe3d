// The Connect level screen "Game_Con" in either theme: a header with pause, title, coins and
// shop, the leaf counter and tree, the sale button, the answer area, the word display and toast,
// the wheel with its trace, the shuffle, bonus, free-coins and hint buttons, the bonus panel, the
// praise, and the mask that holds the dialogs.

#include "connect/epanl.h"
#include "connect/guli.h"
#include "connect/hint_button.h"
#include "connect/key_btn.h"
#include "connect/lines.h"
#include "connect/offers.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_pieces.h"
#include "connect/space_game_control.h"
#include "connect/suye.h"
#include "connect/tishi.h"
#include "connect/valuebtn.h"
#include "connect/xs_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "services/scjinbi.h"

namespace connect::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace art = frame::scenes::art;

// The answer area's top, below the header; the wheel's centre, clear of the banner strip.
constexpr float kAreaTop = -250;
// The side buttons are placed relative to this height, at 270 below it and 260 above it, which
// gives -690 and -160. Moving the wheel therefore moves them too.
constexpr float kWheelY = -420;
// Shared by the word display and the toast, which appear at the same spot.
constexpr float kDisplayY = 0;

using frame::scenes::edgeLine;

// The Space sky's planet and moon sit where the selection screen has room; here they would lie
// behind the pause and hint buttons, so they move to the corner below the hint button and to the
// gap between the header and the answers.
void clearTheButtons(Object* background) {
    constexpr Vec2 kPlanet{470, -940};
    constexpr float kGlow = 420;
    // The three parts of the planet get one position so that they stay centred on each other.
    // Pieces that are not found are skipped, which lets the scene call this for the background of
    // either theme.
    for (const char* name : {"PlanetGlow", "Planet", "PlanetRing"})
        if (Object* o = background->find(name))
            engine::RectTransform::of(*o).setAnchoredPosition(kPlanet);
    if (Object* glow = background->find("PlanetGlow"))
        engine::RectTransform::of(*glow).setSizeDelta({kGlow, kGlow});
    if (Object* moon = background->find("Moon"))
        engine::RectTransform::of(*moon).setAnchoredPosition({190, 765});
}

using frame::scenes::bound;

// Fills the header with the coin counter, the shop button, the leaf counter and the progress
// panel. The theme is needed besides the look, to pick the leaf template.
void buildCounters(engine::World& w, Object* header, const ConnectLook& look, Theme theme) {
    // Coins.
    coinCounter(w, header, look, theme, {330, -90});
    // This function is not given the ComponentInterface, so the handler asks for the instance at
    // the time of the click and does nothing if there is none.
    roundButton(w, "Shop", header, {480, -90}, {96, 96}, look.accent, "+", look.accentText, [] {
        if (ComponentInterface* ui = ComponentInterface::Instance()) ui->OnShopBtnClick();
    });

    // Leaves and the tree.
    suye* tree = leafCounter(w, header, look, {-290, -90});
    // The leaf counter has two roles: jindu keeps it as su, and at the end of this function it
    // becomes the button that calls jindubtn().
    Object* leaves = &tree->object();
    // One leaf is made in advance, kept switched off and handed to the counter through yeArc. It
    // is a child of the header, so its flight is measured in the header's space.
    Object* flyingLeaf = w.instantiate(templatePath("Connect/Leaf", theme), header);
    flyingLeaf->setActive(false);
    tree->yeArc = flyingLeaf;

    Object* panelObject = box(w, "Jindu", header, {-250, -200}, {360, 80});
    // The group is added ahead of jindu, so it is already on the object when that component is.
    panelObject->addComponent<engine::CanvasGroup>();
    frame::scenes::image(panelObject, art::plate(40), look.wheel, true);
    auto* progress = panelObject->addComponent<jindu>();
    engine::Image* bar =
        frame::scenes::image(box(w, "Bar", panelObject, {0, 0}, {320, 40}), nullptr, look.leaf);
    // The bar keeps its width of 320 and shows progress through its fill amount: at one half, 160
    // units of it are drawn. Resizing the rectangle instead would shift it, as it is centred.
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    progress->sujdimg = bar;
    progress->sujdText = text(w, "Text", panelObject, {0, 0}, {320, 70}, "", 36, look.title);
    progress->su = leaves;
    engine::Handle<jindu> bars(progress);
    frame::scenes::makeButton(leaves, bound(bars, [](jindu& j) { j.jindubtn(); }));
}

// Builds the wheel without its keys, then tells the pools where keys go and which template to use.
// The wheel object has no size, so a child's position is its offset from the wheel's centre.
void buildWheel(engine::World& w, Object* canvas, const ConnectLook& look, Theme theme,
                space_GameControl& control, valueKeyarry& pools) {
    Object* wheel = box(w, "Wheel", canvas, {0, kWheelY}, {0, 0});
    // The disc's radius is wheelRadius plus 80. A key is 150 across, so one centred at wheelRadius
    // reaches 75 further out and leaves a rim of 5. With a radius of 200, the disc is 560 wide and
    // the key ends at 275 of 280.
    Object* disc =
        box(w, "Disc", wheel, {0, 0}, {2 * look.wheelRadius + 160, 2 * look.wheelRadius + 160});
    frame::scenes::image(disc, art::disc(), look.wheel);
    frame::scenes::image(frame::scenes::fill(w, "Edge", disc), art::circle(6), look.wheelEdge);

    // The trace is added to the wheel before any key, so keys created later under the same parent
    // come after it among the children.
    Object* traceObject = box(w, "Lines", wheel, {0, 0}, {0, 0});
    auto* trace = traceObject->addComponent<lines>();
    trace->slineTemplate = templatePath("Connect/Sline", theme);
    Object* live = box(w, "Xline", traceObject, {0, 0}, {0, 40});
    // As in the segment template, the pivot lies at the line's start, so the live line can stretch
    // and turn from the last key towards the pointer.
    engine::RectTransform::of(*live).setPivot({0, 0.5f});
    frame::scenes::image(live, nullptr, look.trace.withAlpha(0.8f));
    auto* xline = live->addComponent<Xline>();
    xline->rect = &engine::RectTransform::of(*live);
    // The follower is the trace's sibling and not a child of the live line, so it keeps its own
    // position when that line turns, stretches or is switched off.
    Object* follower = box(w, "Cancao", wheel, {0, 0}, {0, 0});
    xline->cancao = follower;
    live->setActive(false);
    trace->xline = xline;
    // This is a static member, shared by the keys. Building another game scene replaces it, and it
    // has to be set before a key uses it.
    keyBtn::line = trace;

    pools.keyPanl = wheel;
    pools.keyTemplate = templatePath("Connect/Keybtn", theme);
    // The control gets the same radius that sized the disc, so the two cannot drift apart when the
    // look changes.
    control.wheelRadius = look.wheelRadius;
}

}  // namespace

void buildGameScene(engine::World& w, Theme theme) {
    const ConnectLook& look = connectLook(theme);

    Object* sound = w.createObject("PlaySound");
    sound->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();

    Object* canvas = frame::scenes::sceneCanvas(w);
    clearTheButtons(frame::scenes::buildBackground(w, canvas, theme));

    // The control, the pools and the button handlers live on one object and are created before the
    // visible parts, because the rest of this function fills in their fields. The handles made
    // here are what the click handlers use.
    Object* controlObject = w.createObject("GameControl");
    auto* control = controlObject->addComponent<space_GameControl>();
    auto* pools = controlObject->addComponent<valueKeyarry>();
    engine::Handle<space_GameControl> game(control);
    auto* buttons = controlObject->addComponent<ComponentInterface>();
    engine::Handle<ComponentInterface> ui(buttons);

    // --- header
    Object* header = edgeLine(w, "Header", canvas, 1);
    roundButton(w, "Pause", header, {-478, -90}, {100, 100}, look.button, "II", look.buttonText,
                bound(ui, [](ComponentInterface& c) { c.OnPauseBtnClick(); }));
    control->title = text(w, "Title", header, {0, -90}, {340, 100}, "", 60, look.title);
    buildCounters(w, header, look, theme);
    Object* saleObject = box(w, "Special", header, {430, -200}, {150, 90});
    engine::Image* salePicture = frame::scenes::image(
        box(w, "Picture", saleObject, {0, 0}, {150, 90}), art::plate(40), look.accent, true);
    // Special sits on the outer object while the picture is a child, which is both Imagetran and
    // the clickable part. Switching the picture off hides the button without stopping the
    // component.
    auto* sale = saleObject->addComponent<Special>();
    sale->Imagetran = &salePicture->object();
    sale->spOff = text(w, "Label", saleObject, {0, 18}, {150, 40}, "", 26, look.accentText);
    sale->timeText = text(w, "Time", saleObject, {0, -20}, {150, 40}, "", 30, look.accentText);
    Object* sparkles = box(w, "Lizi", saleObject, {0, 0}, {10, 10});
    sale->lizi = sparkles;
    engine::Handle<Special> saleHandle(sale);
    frame::scenes::makeButton(&salePicture->object(),
                              bound(saleHandle, [](Special& s) { s.OnSpecialBtnClcik(); }));
    // Never shown: it says what the purchase history suggests about the player.
    control->purchaseTypeText =
        text(w, "PurchaseType", header, {0, -170}, {400, 40}, "", 24, look.subtitle);
    control->purchaseTypeText->object().setActive(false);

    // --- the answer area: anchored at its top left, centred on the screen
    Object* area = edgeLine(w, "Answers", canvas, 1);
    Object* valuePanel = engine::createUiObject(w, "ValuePanl", area);
    engine::RectTransform& valueRect = engine::RectTransform::of(*valuePanel);
    // The anchor is the top centre of the area but the pivot is the panel's top left, so x is
    // where the left edge lies. If KPANX were 900, the panel would start at -450 - 35 = -485 and
    // end at 415.
    valueRect.setAnchors({0.5f, 1}, {0.5f, 1});
    valueRect.setPivot({0, 1});
    valueRect.setSizeDelta({control->KPANX, control->KPANY});
    // The tiles are placed 35 right of centre; the area starts that much further left.
    valueRect.setAnchoredPosition({-control->KPANX / 2 - 35, kAreaTop});
    // The pools receive the parent and a template path, not tiles; no tile is created here. The
    // button handlers get the same panel.
    pools->valuePanl = valuePanel;
    pools->valueTemplate = templatePath("Connect/Valuebtn", theme);
    buttons->ValuePanel = valuePanel;

    // --- the word display and the toast
    Object* displayObject = box(w, "xsText", canvas, {0, kDisplayY}, {0, 0});
    auto* display = displayObject->addComponent<xsText>();
    // The box and the text inside it start at token widths; xsText holds both rectangles so that
    // it can size them to the word.
    Object* displayBox = box(w, "Box", displayObject, {0, 0}, {57, 100});
    frame::scenes::image(displayBox, art::plate(40), look.displayBox, true);
    display->rect = &engine::RectTransform::of(*displayBox);
    display->text = text(w, "Text", displayBox, {0, 0}, {0, 89}, "", 70, look.displayText);
    display->trect = &engine::RectTransform::of(display->text->object());
    display->textpre = templatePath("Connect/Letter", theme);
    // Only the box is hidden. The xsText component is on its parent, which stays active and can
    // switch the box back on.
    displayBox->setActive(false);
    control->xText = display;

    Object* toastObject = box(w, "Tishi", canvas, {0, kDisplayY}, {760, 90});
    toastObject->addComponent<engine::CanvasGroup>();
    frame::scenes::image(toastObject, art::plate(44), look.toast, true);
    text(w, "Text", toastObject, {0, 0}, {740, 80}, "", 44, look.toastText);
    // No field of tishi is set here, so it has to find its parts itself. It is added last, once
    // the group, the picture and the text exist.
    toastObject->addComponent<tishi>();

    // --- the wheel and the buttons beside it
    buildWheel(w, canvas, look, theme, *control, *pools);
    roundButton(w, "Shuffle", canvas, {-440, kWheelY - 270}, {130, 130}, look.button, "~",
                look.buttonText, bound(game, [](space_GameControl& c) { c.shuffle(); }));
    // The button's own caption is empty because two labels share its face: HINT in the upper half
    // and the price, which setSpaceHintCoin holds, in the lower.
    engine::Button* hint =
        roundButton(w, "Hint", canvas, {440, kWheelY - 270}, {150, 130}, look.accent, "",
                    look.accentText, bound(game, [](space_GameControl& c) { c.hintbtn(); }));
    text(w, "Caption", &hint->object(), {0, 22}, {150, 60}, "HINT", 36, look.accentText);
    auto* price = hint->object().addComponent<setSpaceHintCoin>();
    price->t = text(w, "Price", &hint->object(), {0, -30}, {150, 50}, "", 34, look.accentText);
    auto* shake = hint->object().addComponent<hintBtnshake>();
    engine::Image* hintGlow =
        frame::scenes::image(box(w, "Glow", &hint->object(), {0, 0}, {190, 170}), art::glow(),
                             engine::Color::white().withAlpha(0));
    // The glow was created after the two labels, so it is moved to the front of the child list;
    // with children drawn in order, it then lies beneath the text.
    hintGlow->object().setAsFirstSibling();
    shake->yim = hintGlow;
    control->hinttra = &hint->object();
    // Despite their names, hintobj and pg hold template paths, from which copies are made when
    // they are needed, whereas hinttra is the live button.
    control->hintobj = templatePath("Connect/Coin", theme);
    control->pg = templatePath("Connect/Sparkle", theme);
    buttons->HintBtn = &hint->object();
    buttons->HintParent = canvas;

    // The handler is left empty for now, because the panel this button opens does not exist yet.
    // The listener is added below, once the panel is built.
    engine::Button* bonus = roundButton(w, "Bonus", canvas, {-440, kWheelY + 260}, {130, 130},
                                        look.button, "", look.buttonText, {});
    text(w, "Caption", &bonus->object(), {0, 20}, {130, 50}, "BONUS", 30, look.buttonText);
    control->Ewordtran = &bonus->object();
    roundButton(w, "FreeCoins", canvas, {440, kWheelY + 260}, {130, 130}, look.accent, "FREE",
                look.accentText, bound(ui, [](ComponentInterface& c) { c.OnRewardBtnClick(); }));

    // --- the praise and the bonus panel
    Object* praise = box(w, "Praise", canvas, {0, 160}, {0, 0});
    auto* praiseComponent = praise->addComponent<guli>();
    praiseComponent->gpro = templatePath("Connect/Guli", theme);
    praiseComponent->praert = praise;
    control->gulisrc = praiseComponent;

    Object* panelObject = frame::scenes::fill(w, "Epanl", canvas);
    auto* panel = panelObject->addComponent<Epanl>();
    Object* list = box(w, "List", panelObject, {0, 0}, {900, 700});
    frame::scenes::plateImage(w, list, look.dialog, look.dialogEdge, 6, 44)->setRaycastTarget(true);
    engine::RectTransform::of(*list).setPivot({0.5f, 0.5f});
    panel->title = text(w, "Title", list, {0, 290}, {800, 80}, "", 52, look.dialogTitle);
    panel->title1 = text(w, "Subtitle", list, {0, 220}, {800, 60}, "", 34, look.dialogText);
    // Evaluepanl sits on the list itself and points back to the Epanl on the outer object, so it
    // can reach the panel's methods.
    auto* closer = list->addComponent<Evaluepanl>();
    closer->e = panel;
    panel->valuePanl = list;
    panel->Etextp = templatePath("Connect/Etext", theme);
    panel->ebtn = &bonus->object();
    // The count of bonus words is a label on the bonus button, not in the panel, so it can be read
    // while the panel is closed.
    panel->Ewordnum =
        text(w, "Count", &bonus->object(), {0, -30}, {120, 50}, "", 34, look.buttonText);
    // The panel is hidden twice: the list is scaled to nothing and the outer object is switched
    // off. Opening it takes both activating the object and growing the list.
    list->setLocalScale({0, 0, 1});
    panelObject->setActive(false);
    control->ep = panel;
    engine::Handle<Epanl> bonusPanel(panel);
    bonus->onClick.addPersistentListener(bound(bonusPanel, [](Epanl& p) { p.dianji(true); }));

    // The free-coins panel that the free-coins buttons copy over the mask.
    Object* freePanel = w.instantiate(templatePath("Connect/Freepanl", theme), canvas);
    freePanel->setActive(false);

    // The mask is instantiated last, which makes it the last child of the canvas at this point,
    // after the buttons, the bonus panel and the free-coins panel. Add new screen parts above this
    // line so that dialogs still cover them.
    control->zhepanl = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

}  // namespace connect::scenes
