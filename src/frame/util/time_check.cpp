/*
 * Measures the time between two labelled points with one shared stopwatch; a new start before the
 * stop replaces both the running stopwatch and its label.
 */
#include "frame/util/time_check.h"

#include "engine/core/log.h"
#include "engine/io/format.h"

void TimeCheck::TimeStart(const std::string& origin) {
    _sw.emplace();
    ori = origin;
}

void TimeCheck::TimeStop(const std::string& target) {
    if (!_sw) {
        engine::log::warning("TimeCheck: " + target + " stops a stopwatch that never started");
        return;
    }
    std::int64_t ms = _sw->elapsedMilliseconds();
    _sw.reset();
    engine::log::info(engine::culture::format("{0} To {1} Takes {2} ms", ori, target, ms));
}
