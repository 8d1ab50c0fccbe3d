#pragma once
// Tween shortcuts for widgets: graphic alpha and colour, canvas-group alpha, image fill amount,
// anchored position and size. Each ends silently once its component is destroyed. The target is
// the component (tweens.kill(&image)), but for a rectangle it is its object, as for the other
// transform tweens (tweens.kill(&object) stops moves, scales and anchored moves alike).

#include "engine/tween/tweens.h"
#include "engine/ui/color.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

TweenRef tweenAlpha(Tweens& tweens, Graphic& graphic, float alpha, float duration);
// From the colour the graphic has when the tween starts.
TweenRef tweenColor(Tweens& tweens, Graphic& graphic, Color color, float duration);
TweenRef tweenAlpha(Tweens& tweens, CanvasGroup& group, float alpha, float duration);
TweenRef tweenFillAmount(Tweens& tweens, Image& image, float amount, float duration);
TweenRef tweenAnchoredPosition(Tweens& tweens, RectTransform& rect, Vec2 end, float duration);
TweenRef tweenAnchoredPositionX(Tweens& tweens, RectTransform& rect, float x, float duration);
TweenRef tweenAnchoredPositionY(Tweens& tweens, RectTransform& rect, float y, float duration);
TweenRef tweenSizeDelta(Tweens& tweens, RectTransform& rect, Vec2 end, float duration);

}  // namespace engine
