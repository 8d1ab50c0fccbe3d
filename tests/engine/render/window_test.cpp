/*
 * Runs the engine's window loop for real under a virtual X server, and once more with a video
 * driver that does not exist. The first test starts its own executable again under xvfb-run with
 * an environment variable set; in that child process the same test finds the variable and calls
 * runInWindow, and the parent goes by the exit status. In the child, the callback given to run()
 * posts SDL events step by step, and the checks afterwards read what the input, the world and the
 * AppEvents component recorded.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include "demo_scene.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/runners.h"
#include "engine/ui/ui.h"
#include "harness.h"

namespace engine {
namespace {

// Set for the child process only. Without it the child would start a child of its own, and so on
// without end.
constexpr const char* kChildFlag = "WG_WINDOW_TEST_CHILD";

bool onPath(const std::string& program) {
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "";
    // With "/bin:/usr/bin", 13 characters long, the passes take 0 to 4 and 5 to 13, then from is
    // 14 and the loop ends. The <= gives an empty last entry its pass too.
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        if (std::filesystem::exists(std::filesystem::path(dirs.substr(from, to - from)) / program))
            return true;
        from = to + 1;
    }
    return false;
}

// Records what the app's lifecycle tells components.
class AppEvents final : public Component {
    ENGINE_COMPONENT("AppEvents", "test.AppEvents")
public:
    std::vector<std::string> calls;

protected:
    void onApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

// Zeroes the event first, so fields that fill leaves alone are 0. SDL copies it into its queue, so
// the local may go.
void push(Uint32 type, auto&& fill) {
    SDL_Event e{};
    e.type = type;
    fill(e);
    SDL_PushEvent(&e);
}

// The demo scene in a real window for three seconds, with SDL events on a timeline: a click
// arrives as touch 0 with y flipped, Escape as the back key, minimise and focus as app pause and
// focus, a resize as the new screen size, and closing quits the engine.
void runInWindow() {
    auto root = enginetest::makeTempDir("wordgames-window");
    rendertest::writeFramePicture(root);
    {
        enginetest::Harness harness({root});
        Ui ui(harness.engine());
        WindowRunner runner(harness.engine(), ui, {"demo", 540, 960, 10.0});
        ASSERT_TRUE(runner.ok());
        rendertest::buildDemoScene(harness.world(), ui);
        auto* events = harness.world().createObject("Events")->addComponent<AppEvents>();
        const Uint32 id = SDL_GetWindowID(runner.window());

        // Waits in the queue until run() starts. SDL counts y from the top, so 35 is expected back
        // as 960 - 35 = 925.
        push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 35;
            e.button.y = 35;
        });
        // At most one branch runs per call, so the steps keep this order even if a slow frame
        // jumps past several of their times.
        enum Step { Back, BackSeen, Lifecycle, Shot, Resize, Close, Done };
        int step = Back;
        bool backSeen = false;
        std::vector<std::string> lifecycle;
        ScreenImage shot;
        int rc = runner.run([&](double time) {
            if (step == Back && time >= 0.5) {
                push(SDL_KEYDOWN,
                     [](SDL_Event& e) { e.key.keysym.scancode = SDL_SCANCODE_ESCAPE; });
                step = BackSeen;
            } else if (step == BackSeen) {
                // Seen in any one frame up to 0.9 is enough, as the key may read as down for a
                // single frame.
                backSeen = backSeen || harness.input().backKeyDown();
                if (time >= 0.9) step = Lifecycle;
            } else if (step == Lifecycle && time >= 1) {
                // Drops what opening the window may have reported, so only the four events below
                // are compared.
                events->calls.clear();
                for (auto what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                  SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
                    push(SDL_WINDOWEVENT, [&](SDL_Event& e) {
                        e.window.windowID = id;
                        e.window.event = static_cast<Uint8>(what);
                    });
                step = Shot;
            } else if (step == Shot && time >= 1.5) {
                lifecycle = events->calls;
                // Taken before the resize, while the probes' positions still fit the picture.
                shot = runner.renderer()->capture();
                SDL_SetWindowSize(runner.window(), 480, 960);
                step = Resize;
            } else if (step == Resize && time >= 2.5) {
                step = Close;
            } else if (step == Close && time >= 3) {
                push(SDL_QUIT, [](SDL_Event&) {});
                step = Done;
            }
        });
        EXPECT_EQ(rc, 0);
        // Tells the quit posted at 3 seconds from a loop that ended early.
        EXPECT_EQ(step, Done);
        EXPECT_TRUE(harness.engine().quitting());
        EXPECT_LT(harness.world().time().time, 3.5);

        Vec2 down = harness.input().pointerDownPosition();
        EXPECT_NEAR(down.x, 35, 0.5);
        EXPECT_NEAR(down.y, 960 - 35, 0.5);
        EXPECT_TRUE(backSeen);
        EXPECT_EQ(lifecycle, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
        EXPECT_EQ(harness.input().screenSize(), (Vec2{480, 960}));

        ASSERT_EQ(shot.width, 540);
        for (const auto& p : rendertest::demoProbes()) {
            Color c = shot.at(p.x, p.y);
            EXPECT_NEAR(c.r, p.expected.r, 0.05f) << p.what;
            EXPECT_NEAR(c.g, p.expected.g, 0.05f) << p.what;
            EXPECT_NEAR(c.b, p.expected.b, 0.05f) << p.what;
        }
        for (const LogLine& line : harness.log().lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
    std::filesystem::remove_all(root);
}

TEST(Window, DemoSceneRunsUnderXvfb) {
    if (getenv(kChildFlag)) return runInWindow();
    if (!onPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The X11 and D-Bus client libraries keep allocations until exit, which a leak check
    // under the sanitizers would report as ours.
    std::string command = std::string(kChildFlag) +
                          "=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}"
                          "detect_leaks=0\" xvfb-run -a -s " +
                          "'-screen 0 1024x1024x24' '" + self +
                          "' --gtest_filter=Window.DemoSceneRunsUnderXvfb";
    // The shell expands the ASAN_OPTIONS part: "a=1" becomes "a=1:detect_leaks=0", and with
    // nothing set it is just "detect_leaks=0".
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the window run failed; its output is above";
}

TEST(Window, NoDisplayIsLoggedAndTheRunEnds) {
    if (getenv(kChildFlag)) GTEST_SKIP();
    const char* before = getenv("SDL_VIDEODRIVER");
    // Copied, because setenv may invalidate the pointer getenv gave; after that, before is only
    // compared with null.
    std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    {
        enginetest::Harness harness;
        Ui ui(harness.engine());
        WindowRunner runner(harness.engine(), ui);
        EXPECT_FALSE(runner.ok());
        // A runner without a window returns 1 before it has run a first frame.
        EXPECT_EQ(runner.run(), 1);
        EXPECT_TRUE(harness.log().contains(LogLevel::Error, "cannot open a window"));
        EXPECT_EQ(harness.world().time().frameCount, 0);
    }
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
