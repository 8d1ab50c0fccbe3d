/*
 * Recomputes the font size only when the rectangle's size version changes: a height of 100 at
 * share 0.6 gives 60, and a zero height still gives 1.
 */
#include "riddle/scenes/letter_fit.h"

#include <algorithm>
#include <cmath>

namespace riddle::scenes {

void LetterFit::awake() {
    text_ = getComponent<engine::Text>();
    rect_ = &engine::RectTransform::of(object());
}

void LetterFit::update() {
    engine::RectTransform* rect = rect_.get();
    engine::Text* text = text_.get();
    // The initial all-ones version makes the first update set the size.
    if (!rect || !text || rect->sizeVersion() == seen_) return;
    seen_ = rect->sizeVersion();
    text->setFontSize(std::max(1, static_cast<int>(std::lround(rect->size().y * share))));
}

}  // namespace riddle::scenes
