/*
 * Fits a rectangle to its parent by percentages, on frames whose number divides by `interval`. The
 * parent's rectangle is cached and looked up again when the object's parent changes.
 */
#include "frame/widgets/vx_auto_percent_size_fitter.h"

#include <algorithm>

#include "engine/core/world.h"

namespace quillMoor::UI::common {

void vx_AutoPercentSizeFitter::awake() {
    _rectTransform = &engine::RectTransform::of(object());
    _parent = object().parent();
    _parentRectTransform = _rectTransform->parentRectTransform();
}

void vx_AutoPercentSizeFitter::update() {
    // The lower bound of 1 also prevents a modulo by zero.
    if (world().time().frameCount % std::max(1, interval) != 0) return;
    Fit();
}

void vx_AutoPercentSizeFitter::Fit() {
    if (!fitWidth && !fitHeight) return;
    if (!_rectTransform) return;
    if (_parent.get() != object().parent()) {
        _parent = object().parent();
        _parentRectTransform = _rectTransform->parentRectTransform();
    }
    if (!_parentRectTransform) return;
    const engine::Vec2 parent = _parentRectTransform->size();
    // Starting from the current values leaves an axis whose flag is off unchanged.
    engine::Vec2 size = _rectTransform->sizeDelta();
    engine::Vec2 position = _rectTransform->anchoredPosition();
    if (fitWidth) {
        // A parent 1000 wide with 0.5 and 0.1 gives a width of 500 at x -100.
        size.x = parent.x * PercentWidth;
        position.x = -parent.x * PercentBoardWidth;
    }
    if (fitHeight) {
        size.y = parent.y * PercentHeight;
        position.y = -parent.y * PercentBoardHeight;
    }
    _rectTransform->setSizeDelta(size);
    _rectTransform->setAnchoredPosition(position);
}

}  // namespace quillMoor::UI::common
