/*
 * Turns requests to leave and return, which may arrive between frames, into at most one pause or
 * resume of the engine per poll. The requests only edit open_ and returns_ under the mutex; poll
 * compares open_ with away_, flips the flag and then calls the engine. A comeBack takes its reason
 * out of open_ at once, while the return half of a roundTrip waits in returns_ until a poll takes
 * it out.
 */
#include "engine/device/foreground.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void Foreground::leave(const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        open_.push_back(reason);
    }
    journal_.call("app", "leave", reason);
}

void Foreground::comeBack(const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        auto it = std::find(open_.begin(), open_.end(), reason);
        if (it == open_.end()) return;
        // Removes one entry only, so a reason left twice needs two returns before it stops holding
        // the app away.
        open_.erase(it);
    }
    journal_.call("app", "comeBack", reason);
}

void Foreground::roundTrip(const std::string& reason) {
    std::lock_guard lock(mutex_);
    open_.push_back(reason);
    returns_.push_back(reason);
    journal_.call("app", "leave", reason);
}

bool Foreground::away() const {
    std::lock_guard lock(mutex_);
    return away_;
}

void Foreground::poll() {
    bool goOut = false;
    bool goBack = false;
    std::vector<std::string> back;
    {
        std::lock_guard lock(mutex_);
        // When nothing else is open, a leave and its comeBack that both fall between two polls
        // leave open_ empty here, and the engine hears of neither.
        if (!away_ && !open_.empty()) {
            // A round trip's return waits for the next poll, so the app is away for a frame.
            away_ = goOut = true;
        } else {
            back = std::move(returns_);
            returns_.clear();
            for (const std::string& reason : back) {
                auto it = std::find(open_.begin(), open_.end(), reason);
                if (it != open_.end()) open_.erase(it);
            }
            if (away_ && open_.empty()) {
                away_ = false;
                goBack = true;
            }
        }
    }
    // The Engine's callbacks run without the lock: a component may start another leave.
    for (const std::string& reason : back) journal_.call("app", "comeBack", reason);
    if (goOut) {
        journal_.callback("app", "pause", "true");
        engine_.pause(true);
        journal_.callback("app", "focus", "false");
        engine_.focus(false);
    }
    if (goBack) {
        journal_.callback("app", "pause", "false");
        engine_.pause(false);
        journal_.callback("app", "focus", "true");
        engine_.focus(true);
    }
}

}  // namespace engine
