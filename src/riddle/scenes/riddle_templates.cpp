// The templates of the Riddle level screen: a letter block, an answer slot, and the tutorial and
// lottery wheel dialogs, each built in both themes from the theme's look. The shop and the other
// panels Riddle shares with Search are the services' templates.

#include <cmath>
#include <numbers>

#include "engine/ui/collider.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/burst_particles.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/widgets/circle.h"
#include "riddle/ablock.h"
#include "riddle/choujiang.h"
#include "riddle/scenes/letter_fit.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"
#include "riddle/value_obj.h"
#include "riddle/yindao.h"

namespace riddle::scenes {

namespace {

using engine::Object;
using engine::Vec2;

// Share of a tile sprite's height taken by its lip (12 of 128 pixels).
constexpr float kLipShare = 12.f / 128;

// Silent when no sound player is alive.
void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

// Builds the block's object tree and hands the parts to its Ablock component, which reaches its
// face, rectangle, collider, letter and particles through these fields. A field left unset here
// has no other source in this builder.
Object* buildBlock(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = uiObject(w, "Ablock", parent, {0, 0}, {160, 160});
    auto* face = root->addComponent<engine::Image>();
    const engine::SpritePtr normal = tileSprite(look.block, 128, 128, 26, false);
    const engine::SpritePtr selected = tileSprite(look.blockSelected, 128, 128, 26, false);
    face->setSprite(normal);
    face->setRaycastTarget(false);
    auto* collider = root->addComponent<engine::BoxCollider>();
    auto* block = root->addComponent<Ablock>();
    // The order counts: index 0 is the normal face and index 1 the selected one.
    block->image = {normal, selected};
    block->img = face;
    block->Rt = &engine::RectTransform::of(*root);
    block->B2d = collider;

    Object* letter = engine::createUiObject(w, "Text", root);
    engine::RectTransform& rect = engine::RectTransform::of(*letter);
    // The letter is centred on the tile's flat face, not on the whole sprite. The lip takes 12/128
    // of the height, which is 15 of the block's 160 units, so the text box is 145 tall and its
    // middle lies 7.5 above the block's middle. Being anchored by share, it keeps this proportion
    // if the block is resized.
    rect.setAnchors({0, kLipShare}, {1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    auto* text = letter->addComponent<engine::Text>();
    text->setFontStyle(engine::FontStyle::Bold);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    // No font size is set on the text here; the letter's size is left to LetterFit.
    letter->addComponent<LetterFit>()->share = 0.58f;
    block->vtext = text;

    auto* particles = frame::scenes::burstParticles(w, "Burst", root, discSprite(0.6f), look.burst);
    auto& s = particles->settings;
    // Emission is short against the lifetimes: with 0.1 of duration and at most 0.7 of life, one
    // burst is over by about 0.8. Gravity points down because y runs up.
    s.duration = 0.1f;
    s.startLifetime = {0.35f, 0.7f};
    s.startSpeed = {160, 420};
    s.startSize = {14, 30};
    s.gravity = {0, -500};
    s.maxParticles = 40;
    s.shapeRadius = 30;
    block->liziobj = particles;
    return root;
}

// Builds an answer slot whose optional marks, the glow frame and the star, exist from the start
// but are inactive. ValueObj keeps their objects, so showing a mark means activating it and not
// building it. Children are made from back to front, with the letter last so that it draws over
// both marks.
Object* buildSlot(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = uiObject(w, "ValueImage", parent, {0, 0}, {128, 128});
    auto* background = root->addComponent<engine::Image>();
    const engine::SpritePtr normal = tileSprite(look.slot, 128, 128, 24, false);
    const engine::SpritePtr lottery = tileSprite(look.slotLottery, 128, 128, 24, false);
    background->setSprite(normal);
    background->setRaycastTarget(false);
    auto* slot = root->addComponent<ValueObj>();
    slot->Rt = &engine::RectTransform::of(*root);
    slot->value = background;
    // Index 0 is the plain slot and index 1 the lottery one; the slot starts with index 0.
    slot->image = {normal, lottery};

    // Three of the four colours are clear, so the sprite is an open frame and the slot's own face
    // shows through it. At 150 units against the slot's 128, it reaches 11 units past each side.
    const TileArt frame{engine::Color::clear(),
                        engine::Color::clear(),
                        look.slotGlow,
                        engine::Color::clear(),
                        12,
                        0};
    engine::Image* glow =
        picture(w, "Glow", root, {0, 0}, {150, 150}, tileSprite(frame, 150, 150, 32, false));
    glow->object().setActive(false);
    slot->kuanyun = &glow->object();

    // The star sits on the upper right corner: its box runs to 46 + 22 = 68, which is 4 units past
    // the slot's edge at 64. Its glow is made first, to lie behind it, and is kept in a field of
    // its own apart from the star as a whole.
    Object* star = uiObject(w, "Star", root, {46, 46}, {44, 44});
    engine::Image* starGlow =
        picture(w, "Glow", star, {0, 0}, {84, 84}, discSprite(1), look.star.withAlpha(0.8f));
    picture(w, "Star", star, {0, 0}, {36, 36}, discSprite(0.1f), look.star);
    star->setActive(false);
    slot->xingpanl = star;
    slot->xingyun = &starGlow->object();

    slot->text = label(w, "Text", root, {0, 0}, {128, 128}, " ", 80, look.slotText);
    return root;
}

}  // namespace

// A dialog's root over the whole mask, its body panel and title.
Object* dialogBody(engine::World& w, Object* root, Theme theme, Vec2 size,
                   const std::string& title) {
    const RiddleLook& look = riddleLook(theme);
    engine::Image* body = panel(w, "Body", root, {0, 0}, size, look.dialog, 40);
    // panel() leaves the picture deaf to touches. Turning it on here makes the body take the taps
    // that land on it, so they do not fall through to what lies behind the dialog.
    body->setRaycastTarget(true);
    // The title hangs from the top edge whatever the size: a body 1260 tall puts its centre at 630
    // - 90 = 540 above the middle.
    label(w, "Title", &body->object(), {0, size.y / 2 - 90}, {size.x - 80, 110}, title, 72,
          look.dialogTitle);
    return &body->object();
}

namespace {

// Builds the wheel dialog as two panels in one body, the wheel in `_tran[0]` and the sale offer in
// `_tran[1]`, with only the first active at the start. The choujiang component gets the parts it
// works with through its fields, and the buttons call back into it.
Object* buildWheel(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* root = fill(w, "Wheel_Rid", parent);
    auto* wheel = root->addComponent<choujiang>();
    // The button callbacks hold this handle and not the raw pointer, and check it at each tap, so
    // a tap after the component is gone does nothing.
    engine::Handle<choujiang> self(wheel);
    Object* body = dialogBody(w, root, theme, {920, 1260}, "LUCKY WHEEL");

    Object* wheelPanel = uiObject(w, "WheelPanel", body, {0, -30}, {900, 1050});
    wheel->_tran[0] = wheelPanel;
    Object* disc = uiObject(w, "Lunpan", wheelPanel, {0, 110}, {660, 660});
    wheel->lunpan = disc;
    // The face and its rim are one picture, which a dialog growing in stretches: six turned
    // sectors would each be drawn again through triangles whenever they had grown too far, and the
    // rim below them would be blended almost all hidden. A rim turning with the face looks still.
    picture(w, "Face", disc, {0, 0}, {700, 700},
            wheelFaceSprite(look.wheel, look.pointer, 20.f / 350), engine::Color::white());
    // The order is the sector order, clockwise from the top, so an index here is also the number
    // of 60 degree steps that bring that prize under the pointer.
    const char* prizes[] = {"SALE", "+1", "+2", "+3", "+5", "+10"};
    for (int k = 0; k < 6; ++k) {
        // Sector k is centred 60k degrees clockwise from the top, so a turn of 60k brings it under
        // the pointer.
        const float a = 60.f * static_cast<float>(k) * std::numbers::pi_v<float> / 180;
        // Sine gives x and cosine gives y because the angle is measured from the top. For k = 1
        // the label stands at about (190.5, 110) and is turned by -60, so it reads upright once
        // the disc has turned 60 degrees back. For k = 3 it stands at (0, -220), upside down.
        engine::Text* prize = label(w, "Prize", disc, {220 * std::sin(a), 220 * std::cos(a)},
                                    {200, 90}, prizes[k], k == 0 ? 48 : 64, look.wheelText);
        prize->object().setLocalEulerZ(-60.f * static_cast<float>(k));
    }
    // The hub and the pointer are children of the panel and not of the disc, so they stay still
    // while the disc turns. The hub shares the disc's centre at y 110.
    picture(w, "Hub", wheelPanel, {0, 110}, {130, 130}, discSprite(0.05f), look.pointer);
    // The face is 700 across around y 110, so its top is at 460 and the pointer's centre lies 10
    // inside the rim.
    engine::Object* pointer = uiObject(w, "Pointer", wheelPanel, {0, 450}, {70, 70});
    pointer->addComponent<Circle>()->setColor(look.pointer);
    pointer->setLocalEulerZ(135);
    // This handler calls Click() without playing the click sound itself, unlike the two sale
    // buttons below.
    engine::Button* spin = button(w, "Spin", wheelPanel, {0, -390}, {400, 130}, look.dialogButton,
                                  "SPIN", 60, look.buttonText, [self] {
                                      if (choujiang* d = self.get()) d->Click();
                                  });
    wheel->clickbtn = &spin->object();

    // The won prize belongs to the body and not to the wheel panel, so hiding or scaling that
    // panel leaves it alone. It is made after the wheel and before the sale panel, and so draws
    // between them.
    engine::Text* prize = label(w, "Prize", body, {0, 80}, {400, 160}, "", 110, look.dialogTitle);
    prize->object().setActive(false);
    wheel->yanwei = prize;

    Object* sale = uiObject(w, "SalePanel", body, {0, -30}, {820, 700});
    wheel->_tran[1] = sale;
    label(w, "Title", sale, {0, 220}, {760, 140}, "SALE!", 96, look.dialogTitle);
    label(w, "Text", sale, {0, 50}, {760, 200}, "You won a sale: a hint pack at a special price!",
          46, look.dialogText, false);
    wheel->Getbtn = button(w, "Get", sale, {0, -130}, {460, 130}, look.dialogButton, "GET IT", 60,
                           look.buttonText, [self] {
                               click();
                               if (choujiang* d = self.get()) d->get();
                           });
    wheel->giveup = button(w, "GiveUp", sale, {0, -290}, {460, 120}, look.button, "NO, THANKS", 48,
                           look.buttonText, [self] {
                               click();
                               if (choujiang* d = self.get()) d->give();
                           });
    // Live only from a sale result until the choice is made.
    wheel->Getbtn->setInteractable(false);
    wheel->giveup->setInteractable(false);
    // The sale panel is hidden twice over, by zero scale and by being inactive; whoever shows it
    // has to undo both. It shares the wheel panel's centre, so it appears in the same place.
    sale->setLocalScale({0, 0, 1});
    sale->setActive(false);
    return root;
}

}  // namespace

// The base path here and in slotTemplatePath must match the one given in registerRiddleTemplates,
// or the lookup finds no template.
std::string blockTemplatePath(Theme theme) {
    return themed("Prefabs/Riddle/Ablock", theme);
}

std::string slotTemplatePath(Theme theme) {
    return themed("Prefabs/Riddle/ValueImage", theme);
}

// The suffix is the enum's number, so the values of Theme are part of each path. The scene names
// use the same number.
std::string themed(const std::string& base, Theme theme) {
    return base + "_" + std::to_string(static_cast<int>(theme));
}

// The path is made at once, while the closure keeps copies of the theme and the function pointer,
// so `base` may be a temporary.
void registerThemed(engine::World& world, const std::string& base, ThemedBuild build) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(themed(base, theme), [theme, build](engine::World& w, Object* p) {
            return build(w, p, theme);
        });
}

void registerRiddleTemplates(engine::World& world) {
    registerThemed(world, "Prefabs/Riddle/Ablock", &buildBlock);
    registerThemed(world, "Prefabs/Riddle/ValueImage", &buildSlot);
    registerThemed(world, "Dialog/" + std::string(Yindao::kName), &buildHelpDialog);
    registerThemed(world, "Dialog/" + std::string(choujiang::kName), &buildWheel);
}

}  // namespace riddle::scenes
