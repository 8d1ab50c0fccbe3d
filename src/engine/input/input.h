#pragma once
// Pointer, touch and back-key state as the games poll it each frame. Events come from the window
// or are injected (tests, the headless run) and are applied at the start of a frame. Screen
// positions are in pixels with the origin at the bottom left and y up.

#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum Type { PointerDown, PointerMove, PointerUp, BackKey };
    Type type = PointerMove;
    Vec2 position;
};

class Input {
public:
    void queue(InputEvent e) { queued_.push_back(e); }
    void pointerDown(Vec2 p) { queue({InputEvent::PointerDown, p}); }
    void pointerMove(Vec2 p) { queue({InputEvent::PointerMove, p}); }
    void pointerUp(Vec2 p) { queue({InputEvent::PointerUp, p}); }
    void backKey() { queue({InputEvent::BackKey, {}}); }

    // Applies the queued events. A press and its release never land in one frame: the second
    // transition waits for the next frame, so every poller sees both.
    void beginFrame();

    // Mouse button 0, which also reports the single touch.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerMoved() const { return moved_; }
    Vec2 pointerPosition() const { return position_; }
    Vec2 pointerDownPosition() const { return downPosition_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

    bool backKeyDown() const { return backDown_; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    bool pending() const { return !queued_.empty(); }

private:
    std::deque<InputEvent> queued_;
    std::vector<Touch> touches_;
    Vec2 position_, downPosition_;
    Vec2 screenSize_{1080, 1920};
    bool wentDown_ = false, held_ = false, wentUp_ = false, moved_ = false, backDown_ = false;
    bool multiTouch_ = true;
};

}  // namespace engine
