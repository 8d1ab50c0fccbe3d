#pragma once
// The two ways the program runs an engine: in a window at 60 Hz, or headless for a stretch of
// game time with screenshots along the way. Each owns the Renderer that draws the UI and the
// Audio that plays the games' sounds for as long as it lives.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Audio;
class Engine;
class Renderer;
class Ui;

// Called before each frame's step with the game time so far (scripted input is fed here).
using BeforeFrame = std::function<void(double time)>;

struct WindowOptions {
    std::string title = "Word Games";
    int width = 540;
    int height = 960;
    // Stops after this much game time (the window test under Xvfb); unset: until closed.
    std::optional<double> seconds;
};

// Mouse as touch 0, Escape and the Android back key as the back key, typing into the focused
// input field, focus and minimise as app focus and pause, closing as quit.
class WindowRunner {
public:
    WindowRunner(Engine& engine, Ui& ui, WindowOptions options = {});
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // False when no window could be opened (logged).
    bool ok() const;
    // Frames at 60 Hz until the window is closed (the engine then quits), the engine quits or
    // the time limit passes. 0, or 1 when there is no window.
    int run(const BeforeFrame& beforeFrame = {});

    Renderer* renderer() { return renderer_.get(); }
    Audio& audio() { return *audio_; }
    SDL_Window* window() const { return window_; }

private:
    void handleEvents();

    Engine& engine_;
    Ui& ui_;
    WindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    bool minimised_ = false;
    bool closed_ = false;
};

struct ScreenshotRequest {
    std::filesystem::path path;  // a PNG
    double atSeconds = 0;
};

struct HeadlessOptions {
    int width = 540;
    int height = 960;
    double seconds = 5;
    std::vector<ScreenshotRequest> screenshots;
};

// Offscreen drawing (no display needed) and silent sound, whose journal stays readable.
class HeadlessRunner {
public:
    HeadlessRunner(Engine& engine, Ui& ui, HeadlessOptions options = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // 1/60 s frames until `seconds` of game time have passed or the engine quits. Each
    // screenshot is taken after the first frame at or past its time. The engine is left running
    // (not quit). 0, or 1 when a screenshot could not be taken or written.
    int run(const BeforeFrame& beforeFrame = {});

    Renderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }

private:
    Engine& engine_;
    HeadlessOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace engine
