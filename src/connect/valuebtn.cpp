/*
 * Drives one answer tile and the pools that hand out tiles and wheel keys. A tile's look follows
 * from its letter and type, while an empty tile can show a star whose glow pulses in a routine
 * started at each enabling. Cleared tiles and keys go inactive into the lists from which the
 * getters take first, before they create a new copy.
 */
#include "connect/valuebtn.h"

#include "connect/connect_util.h"
#include "connect/key_btn.h"
#include "engine/core/world.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/util/idle_list.h"

void Valuebtn::setSize(float s) {
    // The star's scale is set only while it is still zero, with 120 as full size: a tile of 90
    // gives 0.75.
    if (scal.x == 0 && scal.y == 0) scal = {s / 120, s / 120, 1};
    if (engine::RectTransform* r = rect.get()) r->setSizeDelta({s, s});
}

void Valuebtn::setPosition(engine::Vec2 v) {
    if (engine::RectTransform* r = rect.get()) r->setAnchoredPosition(v);
}

void Valuebtn::setValue(const std::string& letter, int type) {
    if (engine::Image* background = im.get()) {
        background->setSprite(sp[type == 2 ? 1 : 0]);
        background->setColor(tint[type == 2 ? 1 : 0]);
    }
    // A letter ends the star, and zeroing its scale lets the next setSize work it out afresh.
    if (!letter.empty()) {
        if (engine::Object* star = xingpanl.get()) star->setActive(false);
        scal = {};
    }
    if (engine::Text* shown = text.get()) {
        shown->setText(letter);
        const engine::Color base = ocean ? engine::Color::black() : engine::Color::white();
        // Type 2 is opaque and type 0 invisible; type 1 is half transparent in white but opaque in
        // the black ocean style.
        const float alpha = type == 2 ? 1.f : type == 1 ? (ocean ? 1.f : 0.5f) : 0.f;
        shown->setColor(base.withAlpha(alpha));
    }
    Vtype = type;
}

bool Valuebtn::hasLetter() const {
    const engine::Text* shown = text.get();
    return shown && !shown->text().empty();
}

void Valuebtn::setxing() {
    engine::Object* star = xingpanl.get();
    if (!star) return;
    star->setActive(true);
    engine::tweenScale(connect::tweens(), *star, scal, 0.3f).setLink(*star);
}

void Valuebtn::lizi() {
    if (engine::ParticleSystem* burst = liziobj.get()) burst->play();
}

void Valuebtn::onEnable() {
    // Tiles leave play hidden and come back empty, so the glow starts with each showing.
    startRoutine(starGlow(), "glow");
}

engine::Routine Valuebtn::starGlow() {
    // The star of an empty special tile breathes until a letter arrives.
    while (!hasLetter()) {
        if (engine::Image* glow = xingying.get())
            if (glow->object().activeInHierarchy())
                engine::tweenAlpha(connect::tweens(), *glow, 0, 1).setLink(glow->object());
        co_await engine::seconds(1);
        // The letter may have come during the wait, so the fade back in is skipped then.
        if (hasLetter()) break;
        if (engine::Image* glow = xingying.get())
            if (glow->object().activeInHierarchy())
                engine::tweenAlpha(connect::tweens(), *glow, 1, 1).setLink(glow->object());
        co_await engine::seconds(1);
    }
}

Valuebtn* valueKeyarry::Getvbtn() {
    if (Valuebtn* idle = frame::takeIdle(Valuelist)) {
        // Tiles are handed out active, whereas keys are handed out inactive for the caller to
        // show.
        idle->object().setActive(true);
        return idle;
    }
    engine::Object* made = world().instantiate(valueTemplate, valuePanl.get());
    if (!made) return nullptr;
    made->setLocalScale({1, 1, 1});
    return made->getComponent<Valuebtn>();
}

keyBtn* valueKeyarry::Getkbtn() {
    if (keyBtn* idle = frame::takeIdle(keylist)) return idle;
    engine::Object* made = world().instantiate(keyTemplate, keyPanl.get());
    if (!made) return nullptr;
    made->setLocalScale({1, 1, 1});
    // A new key is hidden to match a pooled one, which clearK has switched off.
    made->setActive(false);
    return made->getComponent<keyBtn>();
}

void valueKeyarry::clearK(keyBtn& key) {
    key.hasvalue = false;
    key.object().setActive(false);
    keylist.emplace_back(&key);
}

void valueKeyarry::clearV(Valuebtn& tile) {
    tile.object().setActive(false);
    tile.setValue("", 0);
    Valuelist.emplace_back(&tile);
}
