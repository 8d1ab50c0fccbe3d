/*
 * Drives one label from a coroutine: awake() finds and resets the label, and each enable starts
 * the loop that rewrites it.
 */
#include "frame/widgets/vx_loaing_progress_text.h"

#include "engine/core/object.h"

namespace quillMoor::UI::common {

void vx_LoaingProgressText::awake() {
    _text = getComponent<engine::Text>();
    if (_text) _text->setText(".");
}

void vx_LoaingProgressText::onEnable() {
    if (_text) startRoutine(dots());
}

engine::Routine vx_LoaingProgressText::dots() {
    for (;;) {
        co_await engine::seconds(timeInterval);
        if (!_text) co_return;
        // The current length picks the next state: 1 gives 2, 2 gives 3, 3 gives 1.
        const std::size_t n = _text->text().size() % 3 + 1;
        _text->setText(std::string(n, '.'));
    }
}

}  // namespace quillMoor::UI::common
