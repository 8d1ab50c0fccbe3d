/*
 * Steps an engine by a fixed sixtieth of a second of game time per frame, either paced against the
 * real clock with SDL's events handled before each step, or as fast as it goes with captures taken
 * between frames. Neither loop draws: the Renderer made in each constructor does so from the
 * engine's Render hook, inside step. Both runners hold a reference to the engine, which must
 * outlive them, and both let go of their Audio before their Renderer. When no window opens, the
 * window runner still constructs, and its run returns 1 before touching window or renderer.
 */
#include "engine/render/runners.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/audio.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Each step gets this same length whatever the frame really took, so a slow machine plays the game
// slower rather than in bigger jumps.
constexpr float kFrame = 1.f / 60;
// A game time this little short of a limit or a screenshot's time counts as having reached it, so
// rounding in the summed steps does not cost a whole extra frame.
constexpr double kTimeEpsilon = 1e-9;

// False for SDL's stand-in drivers, unless the environment named one on purpose.
bool realDisplay() {
    // Null while no video driver is running, which counts as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // With SDL_VIDEODRIVER=dummy the names match and the driver is accepted; with the variable
    // unset, a fallback to "dummy" is refused.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

}  // namespace

// --- window -------------------------------------------------------------------------------

WindowRunner::WindowRunner(Engine& engine, Ui& ui, WindowOptions options)
    : engine_(engine), ui_(ui), options_(std::move(options)) {
    // SDL returns 0 for success. The result is kept because the destructor may only give back
    // subsystems that this call took.
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (videoStarted_ && !realDisplay()) {
        // With no display SDL falls back to a driver that draws nowhere: the game would run on
        // with nothing on screen. Asked for by name, such a driver is the caller's choice.
        log::error(std::string("engine: cannot open a window: no display (SDL's only video "
                               "driver here is '") +
                   SDL_GetCurrentVideoDriver() + "'); run with --headless to play without one");
    } else if (videoStarted_) {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    }
    if (!window_) {
        log::error(std::string("engine: cannot open a window: ") + SDL_GetError());
    } else {
        renderer_ = std::make_unique<Renderer>(engine_, ui_, window_);
    }
    // Made even without a window, since audio() dereferences it unconditionally.
    audio_ = std::make_unique<Audio>(engine_);
}

WindowRunner::~WindowRunner() {
    // Members would be destroyed only after this body, too late for the renderer, which draws into
    // the window. So the order is spelled out: renderer, then window, then the video subsystem
    // beneath both.
    audio_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowRunner::ok() const {
    return window_ && renderer_ && renderer_->ok();
}

// Empties SDL's queue so that the step that follows sees all input up to now. It uses window_ and
// renderer_ unchecked, which is why run tests ok() first.
void WindowRunner::handleEvents() {
    Input& input = engine_.input();
    // Window coordinates to output pixels (they differ on high-density screens), y flipped to
    // the input's bottom-left origin.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 out = renderer_->size();
    auto screen = [&](int x, int y) {
        // In a 540 x 960 window with 1080 x 1920 output pixels both factors are 2, so a click at
        // (100, 50) becomes (200, 1820). The max keeps a zero window size from dividing by zero.
        float sx = out.x / static_cast<float>(std::max(1, ww));
        float sy = out.y / static_cast<float>(std::max(1, wh));
        return Vec2{static_cast<float>(x) * sx, out.y - static_cast<float>(y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Only noted here: the rest of the queue is still handled, and run then quits the
            // engine.
            case SDL_QUIT: closed_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.pointerDown(screen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.pointerUp(screen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: input.pointerMove(screen(e.motion.x, e.motion.y)); break;
            case SDL_KEYDOWN:
                // A held key sends repeats; dropping them makes one press one back key, one
                // backspace or one submit.
                if (e.key.repeat) break;
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                    e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                    input.backKey();
                else if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
                    ui_.backspace();
                else if (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                         e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)
                    ui_.submit();
                break;
            case SDL_TEXTINPUT: ui_.textInput(e.text.text); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: renderer_->targetsLost(); break;
            case SDL_APP_WILLENTERBACKGROUND: engine_.pause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine_.pause(false); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.focus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine_.focus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimised_) engine_.pause(true);
                        minimised_ = true;
                        break;
                    // SHOWN also comes when a window first appears, and RESTORED after a maximise,
                    // so only one that ends a noted minimise may lift the pause.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimised_) engine_.pause(false);
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The canvas scaler reads the screen size at the next layout.
                        input.setScreenSize(renderer_->size());
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

int WindowRunner::run(const BeforeFrame& beforeFrame) {
    if (!ok()) return 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / 60;
    // An absolute deadline in counter ticks, moved on by one period a frame. A frame that runs
    // late is therefore made up for by shorter waits after it.
    Uint64 due = SDL_GetPerformanceCounter();
    while (!engine_.quitting()) {
        handleEvents();
        if (closed_) {
            engine_.quit();
            break;
        }
        double time = engine_.world().time().time;
        if (options_.seconds && time + kTimeEpsilon >= *options_.seconds) break;
        if (beforeFrame) beforeFrame(time);
        engine_.step(kFrame);  // the Render hook draws and presents
        due += period;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) {
            // Multiplied before dividing, or the whole-number division would give 0 for any wait
            // under a second. The fraction of a millisecond cut off does not add up, as the next
            // wait is again measured to the deadline.
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        } else if (now - due > period * 4) {
            due = now;  // far behind (a breakpoint, a stall): do not race to catch up
        }
    }
    return 0;
}

// --- headless -----------------------------------------------------------------------------

HeadlessRunner::HeadlessRunner(Engine& engine, Ui& ui, HeadlessOptions options)
    : engine_(engine), options_(std::move(options)) {
    renderer_ = std::make_unique<Renderer>(engine_, ui, options_.width, options_.height);
    audio_ = std::make_unique<Audio>(engine_, AudioOptions{true});
}

HeadlessRunner::~HeadlessRunner() {
    audio_.reset();
    renderer_.reset();
}

int HeadlessRunner::run(const BeforeFrame& beforeFrame) {
    // A sorted copy lets one index walk the requests alongside game time; the stable sort keeps
    // requests for the same moment in the order given.
    std::vector<ScreenshotRequest> pending = options_.screenshots;
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
    int rc = 0;
    std::size_t next = 0;
    auto time = [this] { return engine_.world().time().time; };
    while (!engine_.quitting() && time() + kTimeEpsilon < options_.seconds) {
        if (beforeFrame) beforeFrame(time());
        engine_.step(kFrame);
        // Checked after the step, so a request for 0 s shows the first frame, one for 0.02 s the
        // second (about 0.033 s), and one for exactly the run's end is still taken. Several due at
        // once are all taken from the same frame.
        for (; next < pending.size() && pending[next].atSeconds <= time() + kTimeEpsilon; ++next) {
            ScreenImage image = renderer_->capture();
            if (!saveScreenPng(image, pending[next].path)) rc = 1;
        }
    }
    for (; next < pending.size(); ++next) {
        char when[32];
        std::snprintf(when, sizeof when, "%g", pending[next].atSeconds);
        log::error("engine: the screenshot '" + pending[next].path.string() + "' at " + when +
                   " s was not taken: the run ended first");
        rc = 1;
    }
    return rc;
}

}  // namespace engine
