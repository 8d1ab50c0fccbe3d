/*
 * Pops one label up for praise or a bonus mark. Both public calls go through pop, which cancels
 * what is showing and starts afresh, so the latest message wins.
 */
#include "cross/screens/vx_guli.h"

#include "cross/model/text/vx_language_service.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"

void vx_guli::ShowTargetWordFound() {
    // The bound 6 is the size of praise; change the two together.
    pop(praise[static_cast<std::size_t>(world().random().range(0, 6))]);
}

void vx_guli::ShowBonusWordFound() {
    pop(Language::vx_LanguageService::Instance().GetStringByKey("Bonus word", "Bonus word"));
}

void vx_guli::pop(const std::string& text) {
    engine::Text* t = label.get();
    if (!t) return;
    // An older sequence left running would keep scaling the label and hide the new text when it
    // completed.
    Stop();
    t->setText(text);
    engine::Object& o = t->object();
    o.setActive(true);
    o.setLocalScale({0, 0, 0});
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    engine::Handle<engine::Object> held(&o);
    // The label is up for 0.3 + 0.6 + 0.2 = 1.1 seconds in all.
    tweens.sequence()
        .append(engine::tweenScale(tweens, o, 1, 0.3f).setEase(engine::Ease::OutBack))
        .appendInterval(0.6f)
        .append(engine::tweenScale(tweens, o, 0, 0.2f))
        .setTarget(&o)
        .onComplete([held] {
            if (engine::Object* p = held.get()) p->setActive(false);
        });
}

void vx_guli::Stop() {
    engine::Text* t = label.get();
    if (!t) return;
    engine::Engine::current()->tweens().kill(&t->object());
    t->object().setActive(false);
}
