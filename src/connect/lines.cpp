/*
 * Draws the trace over the wheel from two kinds of line: fixed segments between neighbouring
 * selected keys, and one live line from the last key to the finger. lines::change() runs after the
 * selection changes; it moves the live line's start with setPoint() and lets followTrace() adjust
 * the segments. Xline::update() then stretches the live line each frame while a single touch
 * lasts, and clear() puts everything away.
 */
#include "connect/lines.h"

#include <cmath>
#include <optional>

#include "connect/connect_util.h"
#include "connect/key_btn.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "frame/widgets/trace_segments.h"

namespace {

float length(engine::Vec2 d) {
    return std::sqrt(d.x * d.x + d.y * d.y);
}

constexpr float kStrip = 700;

}  // namespace

void sline::setPosition(engine::Vec2 s, engine::Vec2 f) {
    engine::RectTransform* rect = mRec.get();
    if (!rect) return;
    rect->setAnchoredPosition(s);
    // The width is the distance between the keys: from (0, 0) to (300, 400) it is 500. The
    // rotation then points it at f.
    rect->setSizeDelta({length(f - s), 200});
    object().setLocalEulerZ(frame::segmentDegrees(s, f));
    object().setActive(true);
    if (engine::Image* glow = yin.get()) {
        // A segment may be placed again while its glow still runs, so the old tween is killed
        // before the alpha restarts from 0.
        connect::tweens().kill(glow);
        glow->setColor(engine::Color{1, 1, 1, 0});
        connect::tweens()
            .sequence()
            .append(engine::tweenAlpha(connect::tweens(), *glow, 1, 0.4f))
            .appendInterval(0.4f)
            .append(engine::tweenAlpha(connect::tweens(), *glow, 0, 0.4f))
            .setTarget(glow)
            .setLink(object());
    }
}

void Xline::start() {
    if (!rect) rect = &engine::RectTransform::of(object());
    for (std::size_t i = 0; i < rtran.size(); ++i) {
        engine::Object* strip = rtran[i].get();
        if (!strip) continue;
        // Strips 0, 1 and 2 start at -700, 0 and 700, and each moves 700. One ends where the next
        // began, so the restart shows no jump if the strips look alike.
        const float x = -kStrip + kStrip * static_cast<float>(i);
        strip->setLocalPosition({x, 0, 0});
        engine::tweenLocalMoveX(connect::tweens(), *strip, x + kStrip, 10)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Restart)
            .setLink(*strip);
    }
}

void Xline::update() {
    engine::Engine* e = engine::Engine::current();
    engine::Input& input = e->input();
    // With no touch or several, the line stays as it was.
    if (input.touchCount() != 1) return;
    const engine::Touch touch = input.touch(0);
    engine::Object* follower = cancao.get();
    if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
        if (follower)
            if (engine::Ui* ui = engine::Ui::of(world()))
                follower->setPosition(ui->camera().screenToWorld(touch.position, 100));
    } else if (touch.phase == engine::TouchPhase::Ended) {
        object().setActive(false);
        havep = false;
        return;
    }
    if (!havep || !follower) return;
    engine::RectTransform* r = rect.get();
    engine::Object* parent = object().parent();
    if (!r || !parent) return;
    // The finger's point is converted to the parent's space, where it can be compared with the
    // line's anchored position. Length and angle both come from that pair.
    const engine::Vec3 local = parent->inverseTransformPoint(follower->position());
    const engine::Vec2 from = r->anchoredPosition(), to{local.x, local.y};
    r->setSizeDelta({length(to - from), r->sizeDelta().y});
    object().setLocalEulerZ(frame::segmentDegrees(from, to));
}

void Xline::setPoint(engine::Vec2 v) {
    // setPoint() can run before start(), so it finds the rect itself when it is not set yet.
    if (engine::RectTransform* r = rect ? rect.get() : &engine::RectTransform::of(object())) {
        rect = r;
        r->setAnchoredPosition(v);
        // Zero width hides the stretch left from the previous key until update() measures the new
        // one.
        r->setSizeDelta({0, r->sizeDelta().y});
    }
    object().setActive(true);
    havep = true;
}

void lines::change() {
    const auto& keys = keyBtn::keys;
    if (keys.empty()) return;
    keyBtn* last = keys.back().get();
    if (!last || !last->Rect) return;
    const engine::Vec2 v = last->Rect->anchoredPosition();
    if (Xline* live = xline.get()) live->setPoint(v);
    // Valid only with at least two keys, because size() - 2 is unsigned and would wrap for one. It
    // is therefore handed over as a function and not evaluated here.
    const auto before = [&keys]() -> std::optional<engine::Vec2> {
        const keyBtn* key = keys[keys.size() - 2].get();
        if (!key || !key->Rect) return std::nullopt;
        return key->Rect->anchoredPosition();
    };
    frame::followTrace(Nsl, bsl, keys.size(), v, before, [this] { return makeSegment(); });
}

sline* lines::makeSegment() {
    engine::Object* made = world().instantiate(slineTemplate, &object());
    if (!made) return nullptr;
    made->setLocalScale({1, 1, 1});
    made->setAsFirstSibling();
    return made->getComponent<sline>();
}

void lines::clear() {
    frame::idleTrace(Nsl, bsl);
    if (Xline* live = xline.get()) {
        live->object().setActive(false);
        // Clearing havep as well means the line follows the finger again only after a new
        // setPoint().
        live->havep = false;
    }
}
