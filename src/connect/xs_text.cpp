/*
 * Shows the word being traced and sends it off again. While tracing, the box is resized to the
 * current word; a wrong word shakes the box and then hides it, while an accepted one is split into
 * separate letter objects that fly to their targets. Letters come from a pool and return to it
 * when their flight is over.
 */
#include "connect/xs_text.h"

#include <cstdint>

#include "connect/connect_util.h"
#include "connect/key_btn.h"
#include "engine/core/world.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/util/idle_list.h"

namespace {

constexpr float kLetterFlight = 0.3f;
constexpr float kLetterStagger = 0.1f;

}  // namespace

void xsText::gengxingtext() {
    if (engine::RectTransform* box = rect.get()) box->object().setActive(true);
    str = keyBtn::word();
    // The width counts code points, not bytes, so an accented letter takes one place. Four letters
    // at 53 give a text 212 wide and a box 269 wide.
    const auto letters = static_cast<float>(engine::culture::toCodePoints(*str).size());
    if (engine::Text* shown = text.get()) shown->setText(*str);
    if (engine::RectTransform* r = trect.get()) r->setSizeDelta({letters * singleTextW, 89});
    if (engine::RectTransform* box = rect.get())
        box->setSizeDelta({letters * singleTextW + 57, 100});
}

void xsText::cuowu() {
    engine::RectTransform* box = rect.get();
    if (!box) return;
    engine::Tweens& tweens = connect::tweens();
    tweens.kill(box);
    engine::Handle<xsText> self(this);
    // The yoyo's second loop plays the shake backwards, 0.4 seconds in all, and hideNow then puts
    // the box back at its origin.
    tweens.sequence()
        .append(engine::tweenAnchoredPositionX(tweens, *box, -10, 0.1f))
        .append(engine::tweenAnchoredPositionX(tweens, *box, 10, 0.1f))
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(box)
        .setLink(object())
        .onComplete([self] {
            if (xsText* display = self.get()) display->hideNow();
        });
}

void xsText::hideNow() {
    if (engine::RectTransform* box = rect.get()) {
        box->setAnchoredPosition({0, 0});
        box->object().setActive(false);
    }
    str.reset();
}

engine::Text* xsText::takeLetter() {
    if (engine::Text* idle = frame::takeIdle(beiy)) {
        idle->object().setActive(true);
        return idle;
    }
    engine::Object* made = world().instantiate(textpre, &object());
    return made ? made->getComponent<engine::Text>() : nullptr;
}

// Splits the word into one object per letter and leaves them in `now` for the caller to send off;
// with no word it creates none.
void xsText::buildLetters() {
    const std::u32string letters = engine::culture::toCodePoints(str.value_or(""));
    const float n = static_cast<float>(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        engine::Text* letter = takeLetter();
        if (!letter) continue;
        engine::Object& o = letter->object();
        o.setLocalScale({1, 1, 1});
        // Centres the row on the display: three letters stand at -53, 0 and 53.
        const float x = (1 - n) * 0.5f * singleTextW + static_cast<float>(i) * singleTextW;
        o.setLocalPosition({x, 0, 0});
        letter->setText(engine::culture::toUtf8(std::u32string(1, letters[i])));
        now.emplace_back(letter);
    }
    // The separate letters now stand in for the box, which would show the word twice.
    if (engine::RectTransform* box = rect.get()) box->object().setActive(false);
}

void xsText::fly(const engine::Handle<engine::Text>& letter, engine::Vec3 target, float scale,
                 float delay) {
    engine::Text* shown = letter.get();
    if (!shown) return;
    engine::Tweens& tweens = connect::tweens();
    engine::Object& o = shown->object();
    engine::tweenMove(tweens, o, target, kLetterFlight).setDelay(delay).setLink(o);
    engine::tweenScale(tweens, o, engine::Vec3{scale, scale, 1}, kLetterFlight)
        .setDelay(delay)
        .setLink(o);
    engine::Handle<xsText> self(this);
    // The letter's address gives each flight its own timer name. The handles are looked up again
    // at the end, since the letter or the display may be gone by then.
    invoke("letter" + std::to_string(reinterpret_cast<std::uintptr_t>(shown)),
           delay + kLetterFlight, [self, letter] {
               engine::Text* done = letter.get();
               xsText* display = self.get();
               if (!done || !display) return;
               done->object().setActive(false);
               display->beiy.push_back(letter);
           });
}

void xsText::zhenque(const std::vector<engine::Vec3>& positions, float size) {
    buildLetters();
    for (std::size_t i = 0; i < now.size() && i < positions.size(); ++i)
        fly(now[i], positions[i], size / 100,
            i == 0 ? 1.f / 60 : kLetterStagger * static_cast<float>(i));
    now.clear();
}

void xsText::Eword() {
    buildLetters();
    engine::Object* target = Ewposition.get();
    const engine::Vec3 end = target ? target->position() : engine::Vec3{};
    for (std::size_t i = 0; i < now.size(); ++i)
        fly(now[i], end, 0.5f, i == 0 ? 1.f / 60 : kLetterStagger * static_cast<float>(i));
    now.clear();
}
