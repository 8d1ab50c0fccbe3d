// The Riddle level screen "Game_Rid" in either theme: a header with back, help, topic, level and
// shop, the topic picture, the traced word, the answer slots above the board, the reset and hint
// buttons below it, and the mask that holds its dialogs.

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "riddle/chongzhi.h"
#include "riddle/game_control.h"
#include "riddle/jump_level_rid.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"
#include "services/jinbi.h"
#include "services/scenes/services_scenes.h"

namespace riddle::scenes {

namespace {

using engine::Object;
using engine::Vec2;

// The board panel's origin is the top edge of the board; the slots sit above it.
constexpr Vec2 kBoardPanel{0, 190};
constexpr float kBoard = 790;
// The banner advert's strip along the bottom edge, which the footer keeps clear of.
constexpr float kBannerStrip = 150;
constexpr float kFooterLift = kBannerStrip - 20;

using frame::scenes::edgeLine;

using frame::scenes::bound;

void buildTestPanel(engine::World& w, Object* header, const RiddleLook& look) {
    Object* panelObject = uiObject(w, "JumpLevel_Rid", header, {330, -310}, {380, 150});
    auto* jump = panelObject->addComponent<JumpLevel_Rid>();
    engine::Image* field =
        panel(w, "Input", panelObject, {-90, 30}, {190, 80}, look.tracedPill, 20);
    field->setRaycastTarget(true);
    auto* input = field->object().addComponent<engine::InputField>();
    input->setTextComponent(
        label(w, "Text", &field->object(), {0, 0}, {170, 70}, "", 40, look.dialogText));
    input->setCharacterLimit(3);
    jump->input = input;
    engine::Handle<JumpLevel_Rid> self(jump);
    button(w, "Go", panelObject, {100, 30}, {160, 80}, look.button, "GO", 40, look.buttonText,
           [self] {
               if (JumpLevel_Rid* j = self.get()) j->Confirm();
           });
    button(w, "AddHints", panelObject, {0, -45}, {360, 60}, look.button, "+100 HINTS", 32,
           look.buttonText, [self] {
               if (JumpLevel_Rid* j = self.get()) j->AddHints();
           });
}

}  // namespace

void buildGameScene(engine::World& w, Theme theme) {
    const RiddleLook& look = riddleLook(theme);

    Object* sound = w.createObject("PlaySound");
    sound->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();

    Object* canvas = frame::scenes::sceneCanvas(w);

    Object* controlObject = w.createObject("GameControl");
    GameControl* control = controlObject->addComponent<GameControl>();
    engine::Handle<GameControl> h(control);
    control->AblockTra = blockTemplatePath(theme);
    control->ValueImage = slotTemplatePath(theme);

    sky(w, canvas, look);

    // --- header: back, help, topic and level, shop; with the footer, what the win hides
    Object* ui = fill(w, "UIC", canvas);
    control->UIC = ui;
    Object* header = edgeLine(w, "Header", ui, 1);
    button(w, "Back", header, {-455, -80}, {120, 110}, look.button, "<", 64, look.buttonText,
           bound(h, [](GameControl& c) { c.Back(); }));
    button(w, "Help", header, {-320, -80}, {110, 110}, look.button, "?", 64, look.buttonText,
           bound(h, [](GameControl& c) { c.ydbtn(); }));
    control->titleObj = label(w, "Title", header, {0, -70}, {500, 100}, "", 70, look.title);
    control->GuanTitleobj = label(w, "Level", header, {0, -150}, {400, 60}, "", 44, look.subtitle);
    engine::Button* shop =
        button(w, "Shop", header, {430, -80}, {170, 110}, look.hintButton, "SHOP", 42,
               look.buttonText, bound(h, [](GameControl& c) { c.OnShopBtnClick(true); }));
    shop->object().setActive(false);
    control->schengbtn = &shop->object();
    // Where the shop button is; it hides itself when no offer runs, and the shop shows instead.
    Object* offer = w.instantiate(services::scenes::specialPanlPath(false, theme), header);
    engine::RectTransform::of(*offer).setAnchoredPosition({430, -80});
    control->spePanl = offer;
    picture(w, "TopicFrame", header, {0, -310}, {164, 164}, discSprite(0.04f), look.board.rim);
    control->zhutiG = picture(w, "Topic", header, {0, -310}, {140, 140}, nullptr);
    control->zhutiG->setPreserveAspect(true);

    // --- the traced word, the slots and the board
    Object* middle = uiObject(w, "Middle", canvas, {0, 0}, {1080, 1920});
    control->GameC = middle;
    // The header and footer draw over the board, so a hint's letter flies over it from its button.
    middle->setSiblingIndex(ui->siblingIndex());
    panel(w, "TracedPill", middle, {0, 485}, {620, 104}, look.tracedPill, 48);
    control->xianshiText = label(w, "Traced", middle, {0, 485}, {600, 104}, "", 78, look.traced);
    // A long trace stays on one line inside its pill, smaller, never over the topic or the slots.
    control->xianshiText->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    control->xianshiText->setBestFit(true, 30);

    Object* gamePanel = uiObject(w, "GamePanel", middle, kBoardPanel, {0, 0});
    control->GamePanel = gamePanel;
    // The frame keeps clear of the lowest slot row, 23 units above the board.
    panel(w, "BoardFrame", gamePanel, {0, -kBoard / 2 - 4}, {kBoard + 36, kBoard + 28}, look.board,
          44);
    Object* board = uiObject(w, "Gameimage", gamePanel, {0, -kBoard / 2}, {kBoard, kBoard});
    control->Gameimage = &engine::RectTransform::of(*board);

    // --- bottom: the round reset button with its halo and tip, hint with the balance
    Object* footer = edgeLine(w, "Footer", ui, 0);
    engine::RectTransform::of(*footer).setAnchoredPosition({0, kFooterLift});
    // Round, so its turn when the board is stuck sweeps nothing around it.
    const engine::SpritePtr resetNormal = tileSprite(look.button, 116, 128, 58, false);
    const engine::SpritePtr resetLit = tileSprite(look.hintButton, 116, 128, 58, false);
    engine::Image* halo =
        picture(w, "Halo", footer, {-360, 120}, {260, 260}, discSprite(1), look.haloColour);
    halo->object().setActive(false);
    engine::Image* resetImage = picture(w, "Reset", footer, {-360, 120}, {140, 155}, resetNormal);
    resetImage->setRaycastTarget(true);
    resetImage->object().addComponent<engine::Button>()->onClick.addPersistentListener(
        bound(h, [](GameControl& c) { c.Reatset(); }));
    picture(w, "Icon", &resetImage->object(), {0, 7}, {86, 86}, turnBackSprite(), look.buttonText);
    label(w, "ResetCaption", footer, {-200, 126}, {150, 60}, "RESET", 40, look.title, true,
          engine::TextAnchor::MiddleLeft);
    // Beside the button, over its caption while it shows, clear of the board and the hint.
    engine::Image* tip = panel(w, "Tip", footer, {-140, 120}, {260, 96}, look.tip, 22);
    label(w, "Text", &tip->object(), {0, 0}, {240, 90}, "Stuck? Reset the board!", 30,
          look.tipText);
    tip->object().setActive(false);
    auto* attention = resetImage->object().addComponent<Chongzhi>();
    attention->tishi = &tip->object();
    attention->guanyun = halo;
    attention->restbtn = resetImage;
    attention->sp = {resetNormal, resetLit};
    control->cz = attention;

    engine::Button* hint = button(w, "Hint", footer, {230, 110}, {440, 130}, look.hintButton,
                                  theme == Theme::Ocean ? "HINT" : "", 56, look.buttonText,
                                  bound(h, [](GameControl& c) { c.Hint(); }));
    control->hintbtn = &hint->object();
    engine::Text* balance = nullptr;
    if (theme == Theme::Ocean) {
        engine::RectTransform::of(*hint->object().find("Text")).setOffsetMax({-90, 0});
        picture(w, "Badge", &hint->object(), {150, 4}, {96, 96}, discSprite(0.04f), look.badge);
        balance = label(w, "Balance", &hint->object(), {150, 4}, {96, 96}, "", 44, look.badgeText);
    } else {
        balance = label(w, "Balance", &hint->object(), {0, 5}, {420, 120}, "", 50, look.buttonText);
    }
    balance->object().addComponent<jinbi>();
    control->hintLabel = balance;

    // --- the win's panel, the hint's flying letter, the test panel, and the mask of the dialogs
    buildSuccessPanel(w, canvas, *control, theme);
    control->hintM = hintLetterTemplatePath(theme);
    control->pg = hintArrivalTemplatePath(theme);

    buildTestPanel(w, header, look);

    control->zhepanl = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

}  // namespace riddle::scenes
