#pragma once
// The engine: one object holding everything that runs the games, and the frame loop that drives
// it. Tests make a fresh Engine each; the program makes one and steps it from its window or
// headless loop.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/assets/paths.h"
#include "engine/assets/resources.h"
#include "engine/core/signal.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/store/preferences.h"
#include "engine/tween/tweens.h"

namespace engine {

struct EngineConfig {
    Paths paths;
    WallClock* clock = nullptr;  // the machine's clock when null
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the games run in: the most recently made one that still lives.
    static Engine* current();
    // The current engine's random source; with no engine (a tool, a bare unit test) one for the
    // process, seeded from the platform's source.
    static Random& currentRandom();

    World& world() { return world_; }
    Tweens& tweens() { return tweens_; }
    Input& input() { return input_; }
    Preferences& prefs() { return *prefs_; }
    http::Client& http() { return http_; }
    const Settings& settings() const { return settings_; }
    const Resources& resources() const { return resources_; }
    const Paths& paths() const { return config_.paths; }

    // Places in the frame where the other engine layers plug in. Each place takes any number of
    // listeners, called in the order they connected; each owner holds its connection, so it
    // disconnects only what it connected.
    enum class Hook { Services, ColliderEvents, UiEvents, Layout, Render, Count };
    [[nodiscard]] Connection connectHook(Hook hook, std::function<void()> fn);

    // One frame, in this order:
    //  1. game time moves on;
    //  2. queued input becomes this frame's pointer and key state;
    //  3. HTTP and the other services poll, so a request that finished since the last frame is
    //     seen by this frame's code before it tests its time-out;
    //  4. collider events, then UI events, so handlers run before any update reads their flags;
    //  5. pending starts (components made since the last frame);
    //  6. updates, in creation order;
    //  7. routines, then delayed calls;
    //  8. tweens;
    //  9. end-of-frame waits;
    // 10. deferred destroys: last among the callbacks, so everything this frame could still
    //     reach the objects it destroyed;
    // 11. a pending scene switch, which destroys the old scene and builds the new;
    // 12. layout and render, of the frame as it now stands;
    // 13. the preferences reach the database in one transaction.
    void step(float dt);

    // The app leaves or returns to the foreground; pausing saves the preferences and waits until
    // they are on the disk.
    void pause(bool paused);
    void focus(bool focused);
    // Quit callbacks, every object destroyed, preferences saved and on the disk.
    void quit();
    bool quitting() const { return world_.quitRequested(); }

private:
    void runHook(Hook hook);

    EngineConfig config_;
    World world_;
    Tweens tweens_;
    Input input_;
    Resources resources_;
    Settings settings_;
    http::Client http_;
    std::unique_ptr<Preferences> prefs_;
    std::array<Signal<>, static_cast<std::size_t>(Hook::Count)> hooks_;
};

}  // namespace engine
