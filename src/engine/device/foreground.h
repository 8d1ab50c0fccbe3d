#pragma once
// Leaving the app and coming back. A video, an interstitial, a purchase, a store page, a mail or a
// share puts another screen in front of the app; the games rely on the pause and focus calls that
// follow (pause(true), focus(false) on the way out; pause(false), focus(true) on the way back).
//
// The calls reach the Engine from poll(), at the start of a frame, never from inside the callback
// that asked to leave: a shop button's handler must not see the whole scene paused under it.
// leave and comeBack may come from any thread (an advert shows from the UI thread).

#include <mutex>
#include <string>
#include <vector>

#include "engine/device/journal.h"

namespace engine {

class Engine;

class Foreground {
public:
    Foreground(Engine& engine, DeviceJournal& journal) : engine_(engine), journal_(journal) {}

    // Another screen comes to the front for `reason` ("interstitial", "purchase", "share", ...).
    // Leaves that overlap share one round trip: the app is back when the last one returns.
    void leave(const std::string& reason);
    // That screen goes away. An unmatched return is ignored.
    void comeBack(const std::string& reason);
    // Out and straight back, as opening a link does: out at the next poll, back at the one after.
    void roundTrip(const std::string& reason);

    // The app has gone out (at a poll) and not come back yet.
    bool away() const;

    // Main thread, once per frame.
    void poll();

private:
    Engine& engine_;
    DeviceJournal& journal_;
    mutable std::mutex mutex_;
    std::vector<std::string> open_;     // reasons still in front of the app
    std::vector<std::string> returns_;  // reasons that come back at the next poll
    bool away_ = false;
};

}  // namespace engine
