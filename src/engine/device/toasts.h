#pragma once
// Short messages the desktop stand-ins put on screen for things a phone would show elsewhere (the
// store app opening, a share sheet, a mail composer). The window layer draws them; they go away by
// themselves after a few seconds of game time.

#include <string>
#include <vector>

namespace engine {

struct Toast {
    std::string text;
    float secondsLeft = 0;
};

class Toasts {
public:
    static constexpr float kSeconds = 2.5f;

    void show(std::string text, float seconds = kSeconds) {
        toasts_.push_back({std::move(text), seconds});
    }
    void poll(float dt) {
        for (Toast& t : toasts_) t.secondsLeft -= dt;
        std::erase_if(toasts_, [](const Toast& t) { return t.secondsLeft <= 0; });
    }
    const std::vector<Toast>& onScreen() const { return toasts_; }

private:
    std::vector<Toast> toasts_;
};

}  // namespace engine
