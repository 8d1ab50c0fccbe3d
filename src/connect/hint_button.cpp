/*
 * Shakes the hint button when the player seems stuck, and sets up the reveal sparkle and the price
 * label. Two static counters drive the shake: tick counts timenum down once a second, while update
 * refills it on each pointer release and watches cuowunum every frame. Both paths end in shake,
 * which resets the counters through clear.
 */
#include "connect/hint_button.h"

#include "connect/connect_util.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "services/new_celue.h"

void hintBtnshake::clear() {
    timenum = kIdleSeconds;
    cuowunum = 0;
}

void hintBtnshake::start() {
    // The resting place is read once, before any shake, and every shake starts from it and returns
    // to it.
    v = engine::RectTransform::of(object()).anchoredPosition();
    invoke("tick", 1, [this] { tick(); });
    if (engine::Image* glow = yim.get()) {
        glow->setAlpha(0);
        connect::tweens()
            .sequence()
            .append(engine::tweenAlpha(connect::tweens(), *glow, 1, 1.5f))
            .append(engine::tweenAlpha(connect::tweens(), *glow, 0, 1.5f))
            .setLoops(-1)
            .setLink(glow->object());
    }
}

void hintBtnshake::tick() {
    // While the mask is shown the decrement is skipped, so the idle time pauses instead of running
    // out.
    if (!connect::maskShown() && --timenum <= 0) shake();
    invoke("tick", 1, [this] { tick(); });
}

void hintBtnshake::update() {
    if (engine::Engine::current()->input().pointerWentUp()) timenum = kIdleSeconds;
    if (cuowunum >= kErrorsToShake) shake();
}

void hintBtnshake::shake() {
    if (engine::Image* glow = yim.get()) glow->setColor(engine::Color::white());
    engine::RectTransform& rect = engine::RectTransform::of(object());
    engine::Tweens& tweens = connect::tweens();
    // A shake may still be running; it is found by the target set on the sequence below, and the
    // button goes back to rest so that offsets cannot add up.
    tweens.kill(&rect.object());
    rect.setAnchoredPosition(v);
    const engine::Vec2 rest = v;
    engine::Handle<engine::RectTransform> r(&rect);
    // Left and right take 0.3 s, and the yoyo loop plays them backwards, so the shake lasts 0.6 s.
    tweens.sequence()
        .append(engine::tweenAnchoredPositionX(tweens, rect, v.x - 15, 0.15f))
        .append(engine::tweenAnchoredPositionX(tweens, rect, v.x + 15, 0.15f))
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(&rect.object())
        .setLink(object())
        .onComplete([r, rest] {
            if (engine::RectTransform* back = r.get()) back->setAnchoredPosition(rest);
        });
    // Without this, cuowunum would stay at the limit and update would restart the shake every
    // frame.
    clear();
}

// size is read once here, so it must be set before the sparkle starts.
void hintScal::start() {
    if (engine::Object* a = lizi1.get()) a->setLocalScale({size / 83, 1, size / 83});
    if (engine::Object* b = lizi2.get()) b->setLocalScale({size / 66, 1, size / 66});
    world().destroy(&object(), 0.6f);
}

void setSpaceHintCoin::start() {
    // Read once at start; a later price change does not reach the label by itself.
    if (engine::Text* label = t.get()) label->setText(std::to_string(NewCelue::HintPrice()));
}
