/*
 * Reads a script of timed events and plays it into an Input. parse() goes line by line, gives up
 * at the first bad one and sorts what it read by time. feed() then moves an index forward through
 * that list, so each event is queued once.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <sstream>

namespace engine {

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        double t = 0;
        std::string kind;
        if (!(in >> t)) {
            // Blank and comment-only lines are skipped but still counted, so error messages match
            // the file.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time in seconds";
            return std::nullopt;
        }
        if (!(in >> kind)) {
            error = "line " + std::to_string(number) + ": expected an event after the time";
            return std::nullopt;
        }
        InputEvent e;
        if (kind == "back") {
            e.type = InputEvent::BackKey;
        } else {
            if (kind == "down")
                e.type = InputEvent::PointerDown;
            else if (kind == "move")
                e.type = InputEvent::PointerMove;
            else if (kind == "up")
                e.type = InputEvent::PointerUp;
            else {
                error = "line " + std::to_string(number) + ": unknown event '" + kind + "'";
                return std::nullopt;
            }
            if (!(in >> e.position.x >> e.position.y)) {
                error = "line " + std::to_string(number) + ": '" + kind + "' needs x and y";
                return std::nullopt;
            }
        }
        if (t < 0) {
            error = "line " + std::to_string(number) + ": negative time";
            return std::nullopt;
        }
        script.events_.push_back({t, e});
    }
    // Stable, so events with equal times keep their order in the text: a down and an up both at
    // 0.50 stay a press, then a release.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Timed& a, const Timed& b) { return a.time < b.time; });
    return script;
}

void InputScript::feed(double now, Input& input) {
    // The small margin absorbs rounding in summed frame times: ten steps of 0.1 come to just under
    // 1, yet an event at 1.00 must still fire.
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9)
        input.queue(events_[next_++].event);
}

}  // namespace engine
