/*
 * Shows one of three fixed messages, holds it for a second, fades it over half a second and then
 * switches its object off. The instance puts itself in a static handle when it awakes, before it
 * hides, so callers can reach it while inactive.
 */
#include "connect/tishi.h"

#include "connect/connect_util.h"
#include "engine/core/object.h"
#include "engine/ui/ui_tweens.h"

void tishi::awake() {
    single = this;
    if (!tex)
        if (engine::Object* child = object().find("Text"))
            tex = child->getComponent<engine::Text>();
    if (!Cangroup) Cangroup = object().getComponent<engine::CanvasGroup>();
    object().setActive(false);
}

void tishi::onDestroy() {
    if (single.get() == this) single = nullptr;
}

void tishi::setText(int type) {
    // A type outside 0 to 2 is ignored, and a message already showing stays as it is.
    if (type < 0 || type >= static_cast<int>(str.size())) return;
    object().setActive(true);
    const std::string_view key = str[static_cast<std::size_t>(type)];
    if (engine::Text* shown = tex.get()) shown->setText(connect::text(key, key));
    engine::CanvasGroup* group = Cangroup.get();
    if (!group) return;
    engine::Tweens& tweens = connect::tweens();
    // The fade of an earlier message would otherwise go on and hide the new one too early.
    tweens.kill(group);
    group->setAlpha(1);
    engine::Handle<tishi> self(this);
    engine::tweenAlpha(tweens, *group, 0, 0.5f)
        .setDelay(1)
        .setTarget(group)
        .setLink(object())
        .onComplete([self] {
            tishi* toast = self.get();
            if (!toast) return;
            toast->object().setActive(false);
            if (engine::CanvasGroup* g = toast->Cangroup.get()) g->setAlpha(1);
        });
}

void tishi::oncomplete() {
    if (object().activeSelf()) connect::tweens().completeAll();
}
