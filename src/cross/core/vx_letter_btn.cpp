/*
 * Turns presses and held moves on the wheel's letters into one shared selection, and animates the
 * letters when they change places. A press or an entered letter goes through UpdateLetterState(),
 * which lets traceReach() change `keys`, then refreshes the word display and the trace.
 * ChangeState() gives the single letter its look. The selection, the held-touch flag and the links
 * to controller and trace are static, so clear() works for the whole wheel.
 */
#include "cross/core/vx_letter_btn.h"

#include <algorithm>

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/core/vx_lines.h"
#include "cross/core/vx_tishi.h"
#include "cross/core/vx_xs_text.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/state/share_class.h"
#include "frame/widgets/wheel_slots.h"
#include "frame/widgets/wheel_trace.h"
#include "services/ad.h"

using cross::core::tweens;

namespace {

constexpr float kFlight = 0.3f;

bool ocean() {
    return ShareClass::theme == Theme::Ocean;
}

}  // namespace

void vx_LetterBtn::awake() {
    _collider2D = object().getComponent<engine::Collider>();
    // The Ocean theme uses black letters whatever commonTextColor holds.
    if (engine::Text* t = text.get())
        t->setColor(ocean() ? engine::Color::black() : commonTextColor);
    if (engine::Text* badge = LeftCounText.get()) badge->setColor(commonLeftCountTextColor);
}

std::string vx_LetterBtn::tvalue() const {
    const engine::Text* t = text.get();
    return t ? t->text() : std::string();
}

void vx_LetterBtn::tvalue(const std::string& letter) {
    if (engine::Text* t = text.get()) t->setText(letter);
}

// Only one flight may move the letter, so a running one is stopped first; the new one starts from
// wherever the letter is at that moment.
void vx_LetterBtn::rectposition(engine::Vec2 q) {
    engine::RectTransform* rect = Rect.get();
    if (!rect) return;
    if (!hasvalue) {
        hasvalue = true;
        rect->setAnchoredPosition(q);
        object().setActive(true);
        return;
    }
    stopRoutine("fly");
    startRoutine(fly(q), "fly");
}

// Flies in two legs of 0.3 s with a 0.1 s rest at the centre: in with a full turn and a shrink to
// 0.75, out with the turn and the size undone. It uses the rect unchecked, so the caller must have
// made sure that there is one.
engine::Routine vx_LetterBtn::fly(engine::Vec2 q) {
    engine::RectTransform* rect = Rect.get();
    engine::tweenLocalRotate(tweens(), object(), -360, kFlight, engine::RotateMode::FastBeyond360);
    engine::tweenScale(tweens(), object(), engine::Vec3{0.75f, 0.75f, 1}, kFlight);
    const engine::Vec2 p = rect->anchoredPosition();
    const engine::Vec2 c = frame::flightControl(p);
    float t = 0;
    while (t < kFlight) {
        co_await engine::nextFrame();
        // The clamp ends the leg exactly at its target: at t = 0.28 a frame of 0.05 s gives 0.3, a
        // ratio of 1, not 1.1.
        t = std::min(kFlight, t + world().time().deltaTime);
        rect->setAnchoredPosition(frame::flightPoint(p, c, {0, 0}, t / kFlight));
    }
    rect->setAnchoredPosition({0, 0});
    co_await engine::seconds(0.1f);
    engine::tweenLocalRotate(tweens(), object(), 0, kFlight, engine::RotateMode::FastBeyond360);
    engine::tweenScale(tweens(), object(), engine::Vec3{1, 1, 1}, kFlight);
    const engine::Vec2 c2 = frame::flightControl(q);
    t = 0;
    while (t < kFlight) {
        co_await engine::nextFrame();
        t = std::min(kFlight, t + world().time().deltaTime);
        rect->setAnchoredPosition(frame::flightPoint({0, 0}, c2, q, t / kFlight));
    }
    rect->setAnchoredPosition(q);
}

void vx_LetterBtn::UpdateData(engine::Vec3 position, const std::string& letter) {
    rectposition({position.x, position.y});
    tvalue(letter);
    // The count badge stays hidden until SetLeftCount() gets a count other than 0.
    if (engine::Image* badge = LeftCountImage.get()) badge->object().setActive(false);
}

void vx_LetterBtn::SetLeftCount(int count) {
    engine::Image* badge = LeftCountImage.get();
    engine::Text* label = LeftCounText.get();
    if (count != 0) {
        if (badge && !badge->object().activeSelf()) badge->object().setActive(true);
        if (label) label->setText(std::to_string(count));
        return;
    }
    if (!badge || !badge->object().activeSelf()) return;
    badge->object().setActive(false);
    if (label) label->setText("");
}

// Moves the button in depth only; x and y keep their values, and the collider is switched
// separately.
void vx_LetterBtn::SetBtnState(bool enable) {
    engine::Vec3 p = object().localPosition();
    p.z = enable ? 0.f : 10.f;
    object().setLocalPosition(p);
}

void vx_LetterBtn::SetColliderState(bool enable) {
    if (engine::Collider* c = _collider2D.get()) c->setEnabled(enable);
}

void vx_LetterBtn::ChangeCommonTextColor(engine::Color colour) {
    commonTextColor = colour;
    if (engine::Text* t = text.get()) t->setColor(colour);
}

// With input blocked, `press` is not set here, so letters entered afterwards do not start a word
// by this touch.
void vx_LetterBtn::onMouseDown() {
    if (AD::isADcovering || !fingerEnable) return;
    press = true;
    UpdateLetterState();
}

void vx_LetterBtn::onMouseEnter() {
    if (AD::isADcovering || !fingerEnable || !press) return;
    UpdateLetterState();
}

// An open dialog or the super hint's picker blocks the selection. The sound comes before
// traceReach(), so it also plays when that call returns false and nothing further is refreshed.
void vx_LetterBtn::UpdateLetterState() {
    if (quillMoor::UI::dialog::vx_DialogManager::dialogIsShow || vx_ShareClass::Epanlf) return;
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get()) sound->playsound(1);
    const auto show = [](vx_LetterBtn& key, bool selected) { key.ChangeState(selected ? 1 : 0); };
    const auto started = [] {
        if (vx_tishi* toast = vx_tishi::single.get()) toast->oncomplete();
    };
    if (!frame::traceReach(keys, *this, show, started)) return;
    if (vx_GameController* controller = gam.get())
        if (vx_xsText* display = controller->xText.get()) display->UpdateText();
    // change() reads `keys`, so it must come after traceReach() has updated them.
    if (vx_lines* trace = line.get()) trace->change();
}

// `state` is an index into the two-sprite arrays, so only 0 (idle) and 1 (selected) are valid. An
// empty sprite slot leaves the current picture. Letter colour follows the state only in the Ocean
// theme.
void vx_LetterBtn::ChangeState(int state) {
    if (engine::Image* image = keyimage.get(); image && sp[static_cast<std::size_t>(state)])
        image->setSprite(sp[static_cast<std::size_t>(state)]);
    if (ocean())
        if (engine::Text* t = text.get())
            t->setColor(state == 1 ? engine::Color::white() : engine::Color::black());
    engine::Text* badgeText = LeftCounText.get();
    engine::Image* badge = LeftCountImage.get();
    if (state == 1) {
        if (badgeText) badgeText->setColor(activeLeftCountTextColor);
        if (badge && LeftCountSprites[1]) badge->setSprite(LeftCountSprites[1]);
        if (yinimage && isActiveAndEnabled()) startRoutine(glow(), "glow");
    } else {
        if (badgeText) badgeText->setColor(commonLeftCountTextColor);
        if (badge && LeftCountSprites[0]) badge->setSprite(LeftCountSprites[0]);
    }
}

// Fades in for 0.4 s, then out for 0.4 s. The image is looked up again after the wait because it
// may have been destroyed meanwhile.
engine::Routine vx_LetterBtn::glow() {
    engine::Image* image = yinimage.get();
    if (!image) co_return;
    image->object().setActive(true);
    image->setColor(engine::Color::white().withAlpha(0));
    engine::tweenAlpha(tweens(), *image, 1, 0.4f);
    co_await engine::seconds(0.4f);
    if (engine::Image* again = yinimage.get()) engine::tweenAlpha(tweens(), *again, 0, 0.4f);
}

// The letters get their idle look through the callback, then the trace is cleared to match the
// ended selection.
void vx_LetterBtn::clear() {
    frame::traceClear(keys, [](vx_LetterBtn& key, bool) { key.ChangeState(0); });
    if (vx_lines* trace = line.get()) trace->clear();
}
