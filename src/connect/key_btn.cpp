/*
 * Turns touches on the wheel into a shared list of selected keys. A press or a passage over a key
 * ends in select(), which lets traceReach() update the list and then refreshes the displayed word
 * and the trace from it. Each key also runs two named routines of its own, one for flying to a new
 * slot and one for its glow, and each is stopped before it is started again.
 */
#include "connect/key_btn.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/lines.h"
#include "connect/space_game_control.h"
#include "connect/tishi.h"
#include "connect/xs_text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/widgets/wheel_slots.h"
#include "frame/widgets/wheel_trace.h"
#include "services/ad.h"

namespace {

constexpr float kFlight = 0.3f;
constexpr float kPause = 0.1f;

void refreshWordAndTrace() {
    if (space_GameControl* game = keyBtn::gam.get())
        if (xsText* display = game->xText.get()) display->gengxingtext();
    if (lines* trace = keyBtn::line.get()) trace->change();
}

float outQuad(float u) {
    return 1 - (1 - u) * (1 - u);
}

}  // namespace

std::string keyBtn::tvalue() const {
    const engine::Text* letter = text.get();
    return letter ? letter->text() : std::string();
}

void keyBtn::tvalue(const std::string& letter) {
    if (engine::Text* shown = text.get()) shown->setText(letter);
}

void keyBtn::rectposition(engine::Vec2 v) {
    engine::RectTransform* rect = Rect.get();
    if (!rect) return;
    if (!hasvalue) {
        rect->setAnchoredPosition(v);
        hasvalue = true;
        object().setActive(true);
        return;
    }
    // Two flights at once would both write the position, so the running one is stopped. The new
    // one starts from wherever the key is now.
    stopRoutine("travel");
    startRoutine(travel(rect->anchoredPosition(), v), "travel");
}

// Flies in to the centre in 0.3 s, rests 0.1 s and flies out to q in another 0.3 s. rectposition()
// has already checked Rect, so it is dereferenced directly here.
engine::Routine keyBtn::travel(engine::Vec2 p, engine::Vec2 q) {
    engine::RectTransform& rect = *Rect.get();
    const engine::Vec2 centre{0, 0};
    const engine::Vec2 out = frame::flightControl(p);
    for (float t = 0;;) {
        // The clamp makes the last step land exactly on u = 1: 0.29 + 0.02 becomes 0.3, not 0.31,
        // and the loop ends after drawing that step.
        t = std::min(t + world().time().deltaTime, kFlight);
        const float u = t / kFlight;
        rect.setAnchoredPosition(frame::flightPoint(p, out, centre, u));
        // Halfway in time, outQuad(0.5) = 0.75, so the key is already turned by -270 degrees and
        // scaled to 0.8125.
        object().setLocalEulerZ(-360 * outQuad(u));
        const float s = 1 - 0.25f * outQuad(u);
        object().setLocalScale({s, s, 1});
        if (t >= kFlight) break;
        co_await engine::nextFrame();
    }
    co_await engine::seconds(kPause);
    const engine::Vec2 back = frame::flightControl(q);
    for (float t = 0;;) {
        t = std::min(t + world().time().deltaTime, kFlight);
        const float u = t / kFlight;
        rect.setAnchoredPosition(frame::flightPoint(centre, back, q, u));
        // The outward leg unwinds the turn from -360 to 0 and grows the scale from 0.75 back to 1,
        // picking up where the inward leg ended.
        object().setLocalEulerZ(-360 * (1 - outQuad(u)));
        const float s = 0.75f + 0.25f * outQuad(u);
        object().setLocalScale({s, s, 1});
        if (t >= kFlight) break;
        co_await engine::nextFrame();
    }
    object().setLocalEulerZ(0);
}

// Type 1 picks the selected look and other values the idle one. The glow is switched off only by
// type 0.
void keyBtn::gaibianzt(int type) {
    if (engine::Image* image = keyimage.get()) {
        image->setSprite(sp[type == 1 ? 1 : 0]);
        image->setColor(tint[type == 1 ? 1 : 0]);
    }
    if (ocean)
        if (engine::Text* letter = text.get()) letter->setColor(oceanLetter[type == 1 ? 1 : 0]);
    engine::Image* glowImage = yinimage.get();
    if (!glowImage) return;
    // Both stops are needed: the routine could still start its fade-out later, and a tween already
    // running would keep changing the alpha set below.
    stopRoutine("glow");
    connect::tweens().kill(glowImage);
    if (type == 0) {
        glowImage->object().setActive(false);
        return;
    }
    glowImage->object().setActive(true);
    glowImage->setColor(engine::Color{1, 1, 1, 0});
    startRoutine(glow(), "glow");
}

engine::Routine keyBtn::glow() {
    using connect::tweens;
    engine::Image* glowImage = yinimage.get();
    if (!glowImage) co_return;
    engine::tweenAlpha(tweens(), *glowImage, 1, 0.4f).setTarget(glowImage);
    // The wait covers the 0.4 s fade-in plus 0.4 s at full strength. The image is looked up again
    // afterwards because it may have gone in the meantime.
    co_await engine::seconds(0.8f);
    if (engine::Image* still = yinimage.get())
        engine::tweenAlpha(tweens(), *still, 0, 0.4f).setTarget(still);
}

void keyBtn::select() {
    if (connect::maskShown() || ShareClass::Epanlf) return;
    connect::playSound(frame::kLetterSound);
    const auto show = [](keyBtn& key, bool selected) { key.gaibianzt(selected ? 1 : 0); };
    const auto started = [] {
        if (tishi* toast = tishi::single.get()) toast->oncomplete();
    };
    if (frame::traceReach(keys, *this, show, started)) refreshWordAndTrace();
}

void keyBtn::clear() {
    frame::traceClear(keys, [](keyBtn& key, bool) { key.gaibianzt(0); });
    if (lines* trace = line.get()) trace->clear();
}

std::string keyBtn::word() {
    std::string out;
    for (const auto& handle : keys)
        if (const keyBtn* key = handle.get()) out += key->tvalue();
    return out;
}

void keyBtn::onPointerDown(engine::PointerEvent&) {
    if (AD::isADcovering) return;
    press = true;
    select();
}

void keyBtn::onPointerEnter(engine::PointerEvent&) {
    if (AD::isADcovering || !press) return;
    select();
}

// The selection is static and outlives a single key, so a disabled key takes itself out; otherwise
// word() could still add its letter.
void keyBtn::onDisable() {
    std::erase_if(keys, [this](const engine::Handle<keyBtn>& k) { return k.get() == this; });
}
