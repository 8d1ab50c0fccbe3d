#pragma once
// The scene-change stopwatch: a screen starts it with its own label when the player leaves it,
// the next screen stops it with its label when it starts, and the time between goes to the log
// as "Select To Home Takes 412 ms".

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "frame/state/reset_statics.h"

class TimeCheck {
public:
    static void TimeStart(const std::string& origin);
    // Logs the line; with no stopwatch running it logs a warning instead.
    static void TimeStop(const std::string& target);

private:
    friend void frame::resetStatics();

    static inline std::optional<engine::Stopwatch> _sw;
    static inline std::string ori;
};
