// The mode selection: the app's name over the theme's scenery, one card per game (its badge, its
// name, what it is about and a play mark), the theme button, the scene's mask panel, the quit
// prompt, and a test panel that shows only in test builds.

#include <array>

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/preload.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/slect_game.h"
#include "frame/widgets/test_hooks.h"

namespace frame::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// The bottom 200 units stay free for the banner advert.
constexpr Vec2 kCardSize{940, 270};
// The card centres run down from here at 430, 135, -160 and -455. The last card therefore ends at
// -590, which is 40 units above the theme button's top edge at -630.
constexpr float kFirstCardY = 430;
// The card height of 270 plus a gap of 25; a pitch below 270 would make the cards overlap.
constexpr float kCardPitch = 295;

// One card of the menu. The mode picks its name, badge and colour, and the method pointer is what
// a tap calls on SlectGame.
struct GameCard {
    GameMode mode;
    const char* tagline;
    void (SlectGame::*choose)();
};

// The order here is the order on screen from the top. A card's looks come from its mode and its
// action from its method, so the two must be changed together.
constexpr std::array<GameCard, 4> kCards{{
    {GameMode::Connect, "Swipe letters into words", &SlectGame::Tanglewick},
    {GameMode::Cross, "Fill in the crossword", &SlectGame::Brackenfold},
    {GameMode::Search, "Find the hidden words", &SlectGame::Glimmerash},
    {GameMode::Riddle, "Trace words, drop blocks", &SlectGame::Cindermoss},
}};

// The whole plate is the button. The badge, texts and play mark are children that take no taps, so
// a tap on them reaches the plate beneath. The handler goes through the handle and does nothing
// once SlectGame is gone.
void buildCard(engine::World& world, Object* parent, const GameCard& card, float y, Theme theme,
               engine::Handle<SlectGame> owner) {
    const StartupStyle& style = startupStyle(theme);
    Color colour = style.game[static_cast<std::size_t>(card.mode)];
    Object* root = uiObject(world, SlectGame::ModeName(card.mode), parent, {0, y}, kCardSize);
    // Space cards glow in their game's colour; Ocean cards are white with a sea-blue edge.
    plateImage(world, root, style.card, theme == Theme::Space ? colour : style.cardEdge, 6);
    // Copied out of the card so that the handler keeps the method pointer itself and no reference
    // to the parameter.
    auto choose = card.choose;
    makeButton(root, [owner, choose] {
        if (SlectGame* game = owner.get()) (game->*choose)();
    });

    Object* badge = buildGameBadge(world, root, card.mode, theme, 210);
    engine::RectTransform::of(*badge).setAnchoredPosition({-330, 0});

    // Both text boxes are 520 wide around x 70 and reach from -190 to 330. That keeps them clear
    // of the badge, which ends at -225, and of the play disc, which begins at 349.
    Object* name = uiObject(world, "Name", root, {70, 42}, {520, 100});
    label(name, SlectGame::ModeName(card.mode), 84, style.cardName, engine::TextAnchor::MiddleLeft,
          engine::FontStyle::Bold);
    Object* tagline = uiObject(world, "Tagline", root, {70, -50}, {520, 70});
    label(tagline, card.tagline, 40, style.cardTagline, engine::TextAnchor::MiddleLeft);

    Object* go = uiObject(world, "Go", root, {395, 0}, {92, 92});
    image(go, art::disc(), colour);
    Object* arrow = uiObject(world, "Arrow", go, {4, 0}, {50, 50});
    image(arrow, art::playArrow(), Color::white());
}

void buildThemeButton(engine::World& world, Object* parent, Theme theme,
                      engine::Handle<SlectGame> owner) {
    const StartupStyle& style = startupStyle(theme);
    Object* button = uiObject(world, "ThemeButton", parent, {0, -690}, {420, 120});
    plateImage(world, button, style.quietButton, style.cardEdge, 4);
    makeButton(button, [owner] {
        if (SlectGame* game = owner.get()) game->OnThemeBtnClick();
    });
    // The two themes' skies side by side, as a swatch.
    Object* left = uiObject(world, "SpaceSwatch", button, {-130, 0}, {64, 64});
    // Each swatch reads its own theme's style, so the pair looks the same whichever theme is
    // active.
    image(left, art::disc(), startupStyle(Theme::Space).skyTop);
    // The centres are 34 units apart and the discs 64 wide, so this later one covers part of the
    // first.
    Object* right = uiObject(world, "OceanSwatch", button, {-96, 0}, {64, 64});
    image(right, art::disc(), startupStyle(Theme::Ocean).skyTop);
    Object* text = uiObject(world, "Label", button, {50, 0}, {260, 100});
    label(text, "Theme", 54, style.quietButtonText, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
}

// Returns the prompt already hidden. Its buttons only report the answer to SlectGame, which
// receives the panel as Quitpanl.
Object* buildQuitPrompt(engine::World& world, Object* parent, Theme theme,
                        engine::Handle<SlectGame> owner) {
    const StartupStyle& style = startupStyle(theme);
    Object* panel = uiObject(world, "Quitpanl", parent, {0, 0}, {840, 620});
    // plateImage leaves ray casts off; they are turned on here so that a tap beside the buttons
    // stops at the panel.
    plateImage(world, panel, style.panel, style.panelEdge, 6)->setRaycastTarget(true);
    Object* title = uiObject(world, "Title", panel, {0, 200}, {760, 110});
    label(title, "Leaving already?", 66, style.panelTitle, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    Object* text = uiObject(world, "Message", panel, {0, 50}, {720, 150});
    label(text, "Do you want to quit Word Games?", 48, style.panelText);

    Object* yes = uiObject(world, "Yes", panel, {-185, -185}, {320, 136});
    plateImage(world, yes, style.quietButton, style.cardEdge, 4);
    makeButton(yes, [owner] {
        if (SlectGame* game = owner.get()) game->quitYes();
    });
    label(fill(world, "Label", yes), "Quit", 56, style.quietButtonText,
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    Object* no = uiObject(world, "No", panel, {185, -185}, {320, 136});
    plateImage(world, no, style.button);
    makeButton(no, [owner] {
        if (SlectGame* game = owner.get()) game->quitNo();
    });
    label(fill(world, "Label", no), "Play on", 56, style.buttonText,
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    panel->setActive(false);
    return panel;
}

// The hand-set region and level of test builds, with the last request's wait.
void buildTestPanel(engine::World& world, Object* parent) {
    Object* panel = uiObject(world, "TestPanel", parent, {0, 905}, {1040, 100});
    panel->addComponent<TestObjs>();
    image(panel, nullptr, Color::bytes(0, 0, 0, 140));
    Object* field = uiObject(world, "Area", panel, {-330, 0}, {340, 80});
    image(field, nullptr, Color::white())->setRaycastTarget(true);
    // The label starts empty and serves as the input field's text component, so it is made before
    // the field is wired to it.
    engine::Text* typed = label(fill(world, "Text", field), "", 40, Color::black());
    auto* input = field->addComponent<engine::InputField>();
    input->setTextComponent(typed);
    auto* sim = panel->addComponent<SimareaTest>();
    sim->areaText = input;
    // The Region and Level buttons share this handle, and both act on the one SimareaTest that
    // also holds the input field.
    engine::Handle<SimareaTest> owner(sim);
    Object* region = uiObject(world, "SetRegion", panel, {30, 0}, {200, 80});
    image(region, nullptr, Color::bytes(80, 160, 80));
    makeButton(region, [owner] {
        if (SimareaTest* s = owner.get()) s->changeSimArea();
    });
    label(fill(world, "Label", region), "Region", 36, Color::white());
    Object* level = uiObject(world, "SetLevel", panel, {250, 0}, {200, 80});
    image(level, nullptr, Color::bytes(80, 120, 180));
    makeButton(level, [owner] {
        if (SimareaTest* s = owner.get()) s->setFinishGuan();
    });
    label(fill(world, "Label", level), "Level", 36, Color::white());
    Object* wait = uiObject(world, "Timeout", panel, {440, 0}, {140, 80});
    // The label sits on the same object as the component that points to it, so the two are
    // destroyed together.
    wait->addComponent<timeoutTest>()->t = label(wait, "", 36, Color::white());
}

}  // namespace

// Builds in drawing order: the background first, the title, cards and buttons over it, and the
// mask and quit prompt last. SlectGame is made before the cards because their handlers need its
// handle, and it receives its two panels at the end, once they exist.
void buildSelectMode(engine::World& world, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* canvas = sceneCanvas(world);

    // The first player made becomes the app's; copies in later loads remove themselves.
    world.createObject("PlaySound")->addComponent<PlaySound>()->soundtype =
        frame::standardSoundClips();

    buildBackground(world, canvas, theme);
    shadowedLabel(world, "Title", canvas, {0, 790}, {1000, 170}, "Word Games", 124, style.title,
                  style.titleShadow);
    Object* subtitle = uiObject(world, "Subtitle", canvas, {0, 672}, {1000, 80});
    label(subtitle, "Pick a game to play", 52, style.subtitle);

    auto* game = world.createObject("SlectGame")->addComponent<SlectGame>();
    engine::Handle<SlectGame> owner(game);
    // Centred on the canvas, so a card's position in this group is also its position from the
    // canvas centre.
    Object* cards = uiObject(world, "Games", canvas, {0, 0}, {1080, 1920});
    for (std::size_t i = 0; i < kCards.size(); ++i)
        buildCard(world, cards, kCards[i], kFirstCardY - static_cast<float>(i) * kCardPitch, theme,
                  owner);
    buildThemeButton(world, canvas, theme, owner);
    buildTestPanel(world, canvas);

    // The list can be set after the component is added, because Preload reads it only when its
    // delay has run out.
    world.createObject("Preload")->addComponent<Preload>()->PreloadArray = {"ThemeChange"};

    // Made before the quit prompt, so the prompt, as the later sibling, is drawn over the mask.
    // The template must already be registered with this world.
    Object* mask = world.instantiate(maskPanelPath(theme), canvas);
    game->zhengPanl = mask;
    game->Quitpanl = buildQuitPrompt(world, canvas, theme, owner);
}

}  // namespace frame::scenes
