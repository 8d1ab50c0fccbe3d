/*
 * Builds tweens that drive one widget property each through a getter and setter pair. Each
 * shortcut hands the pair to Tweens::to and passes the result through bind, which sets the target
 * it can be killed by and links it to the component. The lambdas hold plain pointers to the
 * widget, so that link is what keeps them from running after the widget is gone. The returned
 * reference lets the caller add an ease, a delay or a callback.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// For components that are their own kill target. The RectTransform overload below is the better
// match for rectangles.
template <typename C>
TweenRef bind(TweenRef t, C& c) {
    t.setTarget(&c).setLink(c);
    return t;
}

// A rectangle is its object's transform: its tweens die with the object's other transform tweens.
TweenRef bind(TweenRef t, RectTransform& r) {
    // Target and link differ on purpose: killing goes by the object, lifetime by the rectangle.
    t.setTarget(&r.object()).setLink(r);
    return t;
}
}  // namespace

TweenRef tweenAlpha(Tweens& tweens, Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return bind(
        tweens.to([g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration),
        graphic);
}

TweenRef tweenColor(Tweens& tweens, Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    // One progress from 0 to 1; the start colour is taken when the tween starts, after any delay.
    auto from = std::make_shared<Color>();
    // Both lambdas share the start colour, which must outlive this call. The getter stores it and
    // reports progress 0; from then on the setter blends, so at 0.25 a channel going from 1 to 0
    // stands at 0.75. At 1 or beyond, the exact end colour is set.
    return bind(
        tweens.to(
            [g, from] {
                *from = g->color();
                return 0.f;
            },
            [g, from, color](float t) { g->setColor(t >= 1 ? color : lerp(*from, color, t)); }, 1.f,
            duration),
        graphic);
}

TweenRef tweenAlpha(Tweens& tweens, CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* c = &group;
    return bind(
        tweens.to([c] { return c->alpha(); }, [c](float a) { c->setAlpha(a); }, alpha, duration),
        group);
}

TweenRef tweenFillAmount(Tweens& tweens, Image& image, float amount, float duration) {
    Image* i = &image;
    return bind(tweens.to([i] { return i->fillAmount(); }, [i](float f) { i->setFillAmount(f); },
                          amount, duration),
                image);
}

// Writes both axes on every step, so it would overwrite a single-axis tween running on the same
// rectangle.
TweenRef tweenAnchoredPosition(Tweens& tweens, RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return bind(tweens.to([r] { return r->anchoredPosition(); },
                          [r](Vec2 p) { r->setAnchoredPosition(p); }, end, duration),
                rect);
}

TweenRef tweenAnchoredPositionX(Tweens& tweens, RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return bind(tweens.to([r] { return r->anchoredPosition().x; },
                          [r](float v) {
                              // The other axis is read again on each step, so an X and a Y tween
                              // can run together.
                              r->setAnchoredPosition({v, r->anchoredPosition().y});
                          },
                          x, duration),
                rect);
}

TweenRef tweenAnchoredPositionY(Tweens& tweens, RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return bind(tweens.to([r] { return r->anchoredPosition().y; },
                          [r](float v) {
                              r->setAnchoredPosition({r->anchoredPosition().x, v});
                          },
                          y, duration),
                rect);
}

TweenRef tweenSizeDelta(Tweens& tweens, RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return bind(tweens.to([r] { return r->sizeDelta(); }, [r](Vec2 s) { r->setSizeDelta(s); }, end,
                          duration),
                rect);
}

}  // namespace engine
