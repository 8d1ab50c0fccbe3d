/*
 * Switches one slot between its normal and its lottery look. The word's range sits in statics
 * shared by every slot, so cnum and cleng must be set before set() runs.
 */
#include "riddle/value_obj.h"

#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float kGlowFade = 1;

}  // namespace

void ValueObj::setvalue(const std::string& str) {
    if (engine::Text* label = text.get()) label->setText(str);
    if (str != " ")
        if (engine::Object* star = xingpanl.get()) star->setActive(false);
}

void ValueObj::set() {
    // No loop is stopped here: each glow loop ends by itself once it finds its object inactive.
    if (cnum == -1) {
        if (engine::Object* glow = kuanyun.get()) glow->setActive(false);
        if (engine::Object* star = xingpanl.get()) star->setActive(false);
        return;
    }
    // With cnum 3 and cleng 4, slots 3 to 6 go on; the others return unchanged.
    if (num < cnum || num > cnum + cleng - 1) return;
    engine::Object* glow = kuanyun.get();
    engine::Object* star = xingpanl.get();
    if (glow) glow->setActive(true);
    if (star) star->setActive(true);
    if (engine::Image* background = value.get()) background->setSprite(image[1]);
    // Without these stops a second call would leave two loops fading the same image.
    stopRoutine(frameGlow_);
    stopRoutine(starGlow_);
    if (glow) frameGlow_ = startRoutine(this->glow(glow, glow->getComponent<engine::Image>()));
    if (engine::Object* starGlow = xingyun.get())
        starGlow_ = startRoutine(this->glow(star, starGlow->getComponent<engine::Image>()));
}

void ValueObj::stop() {
    stopRoutine(frameGlow_);
    stopRoutine(starGlow_);
    if (engine::Image* background = value.get()) background->setSprite(image[0]);
}

// One cycle takes two seconds, out and back in. The handles are tested again after the waits
// because the objects can go away meanwhile.
engine::Routine ValueObj::glow(engine::Handle<engine::Object> shown,
                               engine::Handle<engine::Image> fade) {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    for (;;) {
        if (!shown || !shown->activeSelf() || !fade) co_return;
        engine::tweenAlpha(tweens, *fade, 0, kGlowFade);
        co_await engine::seconds(kGlowFade);
        if (!fade) co_return;
        engine::tweenAlpha(tweens, *fade, 1, kGlowFade);
        co_await engine::seconds(kGlowFade);
    }
}
