/*
 * Shows one of the messages in str, waits a second, fades it over half a second and switches the
 * object off again, so one object serves each message in turn. awake has to run first, since it
 * finds the text and the canvas group that setText works on.
 */
#include "cross/core/vx_tishi.h"

#include "cross/model/text/vx_language_service.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"

void vx_tishi::awake() {
    single = this;
    if (engine::Object* child = object().find("Text")) tex = child->getComponent<engine::Text>();
    Cangroup = object().getComponent<engine::CanvasGroup>();
    object().setActive(false);
}

void vx_tishi::setText(int index) {
    if (index < 0 || index >= static_cast<int>(str.size())) {
        engine::log::error("vx_tishi: no text " + std::to_string(index));
        return;
    }
    object().setActive(true);
    if (engine::Text* t = tex.get())
        t->setText(Language::vx_LanguageService::Instance().GetStringByKey(
            str[static_cast<std::size_t>(index)], ""));
    engine::CanvasGroup* group = Cangroup.get();
    if (!group) return;
    engine::Handle<vx_tishi> self(this);
    engine::tweenAlpha(engine::Engine::current()->tweens(), *group, 0, 0.5f)
        .setDelay(1)
        .onComplete([self] {
            // The tween can outlive the toast, hence the handle. Alpha returns to 1 after hiding,
            // or the next message would start invisible.
            vx_tishi* toast = self.get();
            if (!toast) return;
            toast->object().setActive(false);
            if (engine::CanvasGroup* g = toast->Cangroup.get()) g->setAlpha(1);
        });
}

void vx_tishi::oncomplete() {
    if (object().activeSelf()) engine::Engine::current()->tweens().completeAll();
}
