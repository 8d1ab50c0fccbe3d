/*
 * Draws the line through the selected letters and on to the finger. The letter buttons call
 * change() after a selection change; it moves the live segment's start to the last letter and lets
 * followTrace() match the fixed segments to the selection. Between those calls vx_Xline::update()
 * stretches the live segment to the touch. Segments are kept in a shown list and a backup list.
 */
#include "cross/core/vx_lines.h"

#include <optional>

#include "cross/core/core_access.h"
#include "cross/core/vx_letter_btn.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "frame/widgets/trace_segments.h"

using cross::core::tweens;

namespace {

// Stretches the width to the distance and keeps the height: from (0, 0) to (30, 40) the segment is
// 50 long.
void place(engine::RectTransform& rect, engine::Vec2 from, engine::Vec2 to) {
    rect.setAnchoredPosition(from);
    rect.setSizeDelta({(to - from).length(), rect.sizeDelta().y});
    rect.object().setLocalEulerZ(frame::segmentDegrees(from, to));
}

}  // namespace

void vx_sline::setPosition(engine::Vec2 from, engine::Vec2 to) {
    if (engine::RectTransform* rect = mRec.get()) place(*rect, from, to);
    object().setActive(true);
    engine::Image* glow = yin.get();
    if (!glow) return;
    // A segment can be placed again while its last glow still runs; without the kill, both fades
    // would work on the same alpha.
    tweens().kill(glow);
    glow->setColor(engine::Color::white().withAlpha(0));
    engine::Handle<engine::Image> held(glow);
    // In 0.4 s, hold 0.4 s, out 0.4 s: the glow is over after 1.2 s.
    engine::tweenAlpha(tweens(), *glow, 1, 0.4f).onComplete([held] {
        if (engine::Image* g = held.get()) engine::tweenAlpha(tweens(), *g, 0, 0.4f).setDelay(0.4f);
    });
}

void vx_Xline::start() {
    mRec = &engine::RectTransform::of(object());
    if (!doMove) return;
    engine::SequenceRef dash = tweens().sequence();
    for (std::size_t i = 0; i < rtran.size(); ++i) {
        engine::RectTransform* piece = rtran[i].get();
        if (!piece) continue;
        // Pieces start at -700, 0, 700 and so on, and each travels 700 in 10 s. Each piece ends
        // where the next one began, so the restart shows no jump.
        const float x = -700 + 700 * static_cast<float>(i);
        piece->setAnchoredPosition({x, 0});
        dash.join(engine::tweenAnchoredPositionX(tweens(), *piece, x + 700, 10)
                      .setEase(engine::Ease::Linear));
    }
    dash.setLoops(-1, engine::LoopType::Restart).setLink(*this);
}

void vx_Xline::setPoint(engine::Vec2 p) {
    // setPoint() may come before start() has filled mRec, hence the direct lookup.
    if (engine::RectTransform* rect = mRec ? mRec.get() : &engine::RectTransform::of(object()))
        rect->setAnchoredPosition(p);
    object().setActive(true);
    _isShow = true;
}

// Follows a single touch only; with none or several, the segment stays as it was. Lifting the
// finger hides it until the next setPoint().
void vx_Xline::update() {
    engine::Input& input = engine::Engine::current()->input();
    if (input.touchCount() != 1) return;
    const engine::Touch touch = input.touch(0);
    engine::RectTransform* marker = cancao.get();
    if (marker &&
        (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved))
        if (engine::Ui* ui = engine::Ui::of(world()))
            marker->object().setPosition(ui->camera().screenToWorld(touch.position));
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        object().setActive(false);
        _isShow = false;
        return;
    }
    engine::RectTransform* rect = mRec.get();
    if (!_isShow || !rect || !marker) return;
    // The segment's own position is passed as the start, so only its length and angle change here.
    place(*rect, rect->anchoredPosition(), marker->anchoredPosition());
}

void vx_lines::start() {
    vx_LetterBtn::line = this;
}

void vx_lines::change() {
    const std::size_t n = vx_LetterBtn::keys.size();
    // Without this return, n - 1 would wrap around, as the index is unsigned.
    if (n == 0) return;
    const auto anchored = [](std::size_t k) -> engine::Vec2 {
        const vx_LetterBtn* button = vx_LetterBtn::keys[k].get();
        return button && button->Rect ? button->Rect->anchoredPosition() : engine::Vec2{0, 0};
    };
    if (vx_Xline* live = xline.get()) live->setPoint(anchored(n - 1));
    // Needs two letters, since n - 2 wraps for one; as a lambda it is worked out only when called.
    const auto before = [&anchored, n] { return std::optional<engine::Vec2>(anchored(n - 2)); };
    const auto make = [this]() -> ::vx_sline* {
        // The member vx_sline hides the class of that name, so the class is written ::vx_sline
        // here.
        engine::Object* copy = world().instantiate(vx_sline, &object());
        if (!copy) return nullptr;
        copy->setSiblingIndex(1);
        return copy->getComponent<::vx_sline>();
    };
    frame::followTrace(_linesConnected, _backupLinesForConnecting, n, anchored(n - 1), before,
                       make);
}

// Hands both lists to idleTrace() and hides the live segment; the next change() shows it again
// through setPoint().
void vx_lines::clear() {
    frame::idleTrace(_linesConnected, _backupLinesForConnecting);
    if (vx_Xline* live = xline.get()) live->object().setActive(false);
}
