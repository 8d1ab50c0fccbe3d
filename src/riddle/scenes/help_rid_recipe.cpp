// The tutorial dialog "Riddle/Help_Rid" in either theme: a pictured game area with three letter
// tiles, three answer slots and a hint button, a demo finger with its trail, the reset page's
// pictured reset button and topic, three page dots, two arrows and the close button. The arrows
// and dots sit below three quarters of the screen's height, out of the band where a tap turns
// the page, so a tap on an arrow turns it once.

#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/theme.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"
#include "riddle/yindao.h"

namespace riddle::scenes {

namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kBody{940, 1500};
constexpr Vec2 kGame{765, 876};
constexpr float kGameY = 130;
constexpr float kTileY = 20;
constexpr float kSlotY = 300;
constexpr float kHintY = -330;
constexpr float kControlsY = -520;
constexpr const char* kLetters[] = {"C", "A", "T"};

engine::Object* fingerTrail(engine::World& w, Object* finger, engine::Color colour) {
    Object* o = uiObject(w, "Trail", finger, {0, 0}, {10, 10});
    auto* trail = o->addComponent<engine::ParticleSystem>();
    trail->setSprite(discSprite(0.7f));
    trail->setRaycastTarget(false);
    auto& s = trail->settings;
    s.space = engine::ParticleSystem::Space::World;
    s.rateOverTime = 60;
    s.startLifetime = {0.4f, 0.5f};
    s.startSpeed = {0, 10};
    s.startSize = {26, 34};
    s.startColor = colour.withAlpha(0.7f);
    s.startColorMax = colour.withAlpha(0.7f);
    s.endSize = 0.3f;
    s.endColor = engine::Color::white().withAlpha(0);
    s.maxParticles = 60;
    return o;
}

}  // namespace

Object* buildHelpDialog(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = fill(w, "Help_Rid", parent);
    auto* help = root->addComponent<Yindao>();
    engine::Handle<Yindao> self(help);
    Object* body = dialogBody(w, root, theme, kBody, "HOW TO PLAY");

    // --- the pictured game: tiles, slots, hint button, the flying hint and its arrival
    engine::Image* area = panel(w, "Game", body, {0, kGameY}, kGame, look.board, 44);
    Object* game = &area->object();
    help->Game = game;
    help->Image = {tileSprite(look.block, 128, 128, 26, false),
                   tileSprite(look.blockSelected, 128, 128, 26, false)};
    const bool ocean = theme == Theme::Ocean;
    help->textOriColor = ocean ? engine::Color{0.29f, 0.29f, 0.29f, 1} : engine::Color::white();
    help->textTarColor = ocean ? engine::Color::white() : engine::Color::bytes(161, 230, 230);
    // The demo letters arrive white, as the hint's letters do: the slots are dark enough for them
    // in either theme.
    const engine::SpritePtr slotSprite = tileSprite(look.button, 128, 128, 24, false);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float x = 200.f * static_cast<float>(i - 1);
        engine::Image* tile = picture(w, "Tile", game, {x, kTileY}, {170, 170}, help->Image[0]);
        help->words[k] = tile;
        help->wText[k] =
            label(w, "Text", &tile->object(), {0, 6}, {170, 150}, kLetters[i], 96, look.slotText);
        const float sx = 140.f * static_cast<float>(i - 1);
        engine::Image* slot = picture(w, "Slot", game, {sx, kSlotY}, {120, 120}, slotSprite);
        help->hvalue[k] = &slot->object();
        help->htext[k] = label(w, "Text", &slot->object(), {0, 0}, {120, 120}, kLetters[i], 76,
                               engine::Color::white().withAlpha(0));
    }
    engine::Image* hint = picture(w, "Hint", game, {0, kHintY}, {400, 120},
                                  tileSprite(look.hintButton, 400, 120, 40, true));
    help->hint = hint;
    help->hins = label(w, "Count", &hint->object(), {0, 4}, {380, 110}, "", 50, look.buttonText);
    hint->object().setActive(false);
    Object* item = uiObject(w, "HintM", game, {0, kHintY}, {90, 90});
    picture(w, "Glow", item, {0, 0}, {130, 130}, discSprite(1), look.star.withAlpha(0.7f));
    picture(w, "Star", item, {0, 0}, {56, 56}, discSprite(0.1f), look.star);
    item->setActive(false);
    help->hintM = item;
    engine::Image* arrival = picture(w, "Pg", game, {0, kSlotY}, {170, 170}, ringSprite(0.18f),
                                     look.star.withAlpha(0.9f));
    arrival->object().setActive(false);
    help->pg = &arrival->object();

    // --- the finger, on the tiles and on the hint button
    Object* finger = uiObject(w, "Finger", game, {0, 0}, {80, 80});
    help->figersys = fingerTrail(w, finger, look.burst)->getComponent<engine::ParticleSystem>();
    picture(w, "Tip", finger, {0, 0}, {80, 80}, discSprite(0.15f),
            engine::Color::white().withAlpha(0.85f));
    picture(w, "Ring", finger, {0, 0}, {96, 96}, ringSprite(0.12f), look.dialogTitle);
    finger->setActive(false);
    help->Ftran = finger;
    help->figerPos = {engine::Vec3{-200, kTileY - 30, 0}, engine::Vec3{0, kTileY - 30, 0},
                      engine::Vec3{200, kTileY - 30, 0}, engine::Vec3{60, kHintY - 30, 0}};

    // --- the explanations: tracing, and the reset page with its pictures
    // Inside the game area, where the hint button shows on the hint page: the reset page hides
    // both with the area.
    Object* trace = uiObject(w, "Explain0", game, {0, kHintY}, {700, 150});
    label(w, "Text", trace, {0, 0}, {700, 150},
          "Slide across neighbouring blocks, diagonals too, to spell the answer.", 42,
          look.dialogText, false);
    help->explain[0] = trace;
    Object* reset = uiObject(w, "Explain1", body, {0, kGameY}, kGame);
    Object* resetButton = uiObject(w, "Reset", reset, {-170, 140}, {210, 230});
    picture(w, "Face", resetButton, {0, 0}, {180, 200},
            tileSprite(look.button, 116, 128, 58, false));
    picture(w, "Icon", resetButton, {0, 8}, {110, 110}, turnBackSprite(), look.buttonText);
    help->cz = resetButton;
    Object* topic = uiObject(w, "Topic", reset, {170, 140}, {220, 220});
    picture(w, "Frame", topic, {0, 0}, {220, 220}, discSprite(0.04f), look.board.rim);
    picture(w, "Picture", topic, {0, 0}, {170, 170}, discSprite(0.3f), look.star);
    help->thempic = topic;
    label(w, "Text", reset, {0, -200}, {760, 260},
          "Stuck? RESET brings every block back to its place. The letters you found stay in "
          "their slots.",
          42, look.dialogText, false);
    reset->setActive(false);
    help->explain[1] = reset;

    // --- dots, arrows and the close button
    help->dianIm = {discSprite(0.05f), ringSprite(0.25f)};
    for (int i = 0; i < Yindao::kPages; ++i)
        help->dian[static_cast<std::size_t>(i)] =
            picture(w, "Dot", body, {60.f * static_cast<float>(i - 1), kControlsY}, {34, 34},
                    help->dianIm[i == 0 ? 0 : 1], look.dialogTitle);
    const std::pair<const char*, int> arrows[] = {{"<", -1}, {">", 1}};
    for (std::size_t a = 0; a < 2; ++a) {
        const int d = arrows[a].second;
        help->zy[a] = button(w, a == 0 ? "Back" : "Forward", body,
                             {300.f * static_cast<float>(d), kControlsY}, {130, 100}, look.button,
                             arrows[a].first, 56, look.buttonText, [self, d] {
                                 if (Yindao* y = self.get()) y->indexchange(d);
                             });
    }
    help->zy[0]->setInteractable(false);
    button(w, "Close", body, {0, -645}, {420, 120}, look.dialogButton, "GOT IT", 56,
           look.buttonText, [self] {
               if (Yindao* d = self.get()) d->Close();
           });
    return root;
}

}  // namespace riddle::scenes
