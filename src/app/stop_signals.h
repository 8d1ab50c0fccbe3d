#pragma once
// SIGINT (a player's Ctrl-C in a terminal) and SIGTERM (a desktop or a script ending the game) ask
// the game to stop: the handler only notes the signal, and the run loop quits the engine at its
// next frame, so the game ends the usual way, quit callbacks run and the preferences are saved.
// The handlers are installed even where the shell had the signal ignored (a game started with
// "&" from a script), and before SDL starts, so that SDL leaves them in place.
//
//   app::StopSignals stop;                  // for the length of the run
//   if (stop.requested()) engine.quit();    // once a frame

namespace app {

class StopSignals {
public:
    StopSignals();
    // Puts back the handlers found.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came, or 0.
    int requested() const;
};

}  // namespace app
