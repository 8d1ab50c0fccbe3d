/*
 * Turns queued events into the pointer, touch and key state that code reads during a frame.
 * beginFrame() first clears the one-frame flags and ages the touches, then applies events in
 * order. It stops early at a second press or release, leaving the rest queued.
 */
#include "engine/input/input.h"

namespace engine {

void Input::beginFrame() {
    wentDown_ = wentUp_ = moved_ = backDown_ = false;
    // A touch that ended last frame is gone now.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    bool transitioned = false;
    while (!queued_.empty()) {
        InputEvent e = queued_.front();
        switch (e.type) {
            case InputEvent::BackKey: backDown_ = true; break;
            case InputEvent::PointerMove:
                if (e.position != position_) moved_ = true;
                if (!touches_.empty()) {
                    Touch& t = touches_.front();
                    // Adds up over the frame: moves from x 10 to 13 and then 18 give a delta of 8.
                    // A touch that began this frame keeps its Began phase.
                    t.deltaPosition = t.deltaPosition + (e.position - t.position);
                    t.position = e.position;
                    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
                }
                position_ = e.position;
                break;
            case InputEvent::PointerDown:
            case InputEvent::PointerUp: {
                const bool down = e.type == InputEvent::PointerDown;
                if (down == held_) break;  // a repeated press or a stray release changes nothing
                // Returns before the pop, so this event stays in front and later ones wait behind
                // it. A down, up and down queued together take three frames.
                if (transitioned) return;  // next frame
                transitioned = true;
                if (e.position != position_) moved_ = true;
                position_ = e.position;
                held_ = down;
                if (down) {
                    wentDown_ = true;
                    downPosition_ = e.position;
                    touches_.push_back({0, e.position, {}, TouchPhase::Began});
                } else {
                    wentUp_ = true;
                    if (!touches_.empty()) {
                        touches_.front().phase = TouchPhase::Ended;
                        touches_.front().position = e.position;
                    }
                }
                break;
            }
        }
        queued_.pop_front();
    }
}

}  // namespace engine
