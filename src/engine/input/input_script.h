#pragma once
// Timed pointer and key events read from a text file, for the headless run and for tests:
//   # seconds  event  x  y   (screen pixels, origin bottom left)
//   0.50 down 540 960
//   0.60 move 600 960
//   0.70 up   600 960
//   1.00 back

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputScript {
public:
    struct Timed {
        double time;
        InputEvent event;
    };

    // nullopt and `error` set ("line 3: unknown event 'jump'") on bad text.
    static std::optional<InputScript> parse(const std::string& text, std::string& error);

    // Queues every event whose time has come.
    void feed(double now, Input& input);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Timed>& events() const { return events_; }

private:
    std::vector<Timed> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
