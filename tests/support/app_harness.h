#pragma once
// The whole app headless, wired as the program wires it (src/app/run.cpp): the engine on the
// app's resources, the scripted phone services with their overlay, the UI, the frame linked to
// the phone services and to the games' services, and every library's process-wide statics at
// their start values before the app starts and after it ends.
//
//   AppHarness app;
//   app.start();
//   ASSERT_TRUE(app.runUntilScene("SelectMode"));
//   app.tap("Canvas/Cross");
//   EXPECT_EQ(app.errorLines(), "");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_services.h"
#include "frame/state/device_link.h"
#include "harness.h"

namespace enginetest {

// Every library's reset of its process-wide statics, the games' before those they build on.
void resetAppStatics();

// Fresh statics while it lives: made before an engine and gone after it, they hold for that app.
struct FreshStatics {
    FreshStatics() { resetAppStatics(); }
    ~FreshStatics() { resetAppStatics(); }
    FreshStatics(const FreshStatics&) = delete;
    FreshStatics& operator=(const FreshStatics&) = delete;
};

// The app's resources, the UI and the phone services, whatever else the options say.
HarnessOptions appOptions(HarnessOptions options = {});

// The sprite table and the other shared resources loading on a "GameData" object, as the splash
// starts them, for tests that open a game's scenes without the splash; one frame starts it.
void loadGameResources(Harness& h);

class AppHarness : private FreshStatics, public Harness {
public:
    explicit AppHarness(HarnessOptions options = {});
    ~AppHarness();

    engine::Preferences& prefs() { return engine().prefs(); }
    frame::DeviceLink& link() { return *link_; }
    // The frame no longer reaches the phone services, as off a phone; link() is gone with it.
    void unlinkPhone() { link_.reset(); }
    app::GameServices& services() { return *services_; }

    // Every scene and template the program registers before it loads the splash.
    void registerScenes();
    // registerScenes, then the splash, as the program begins.
    void start();
    // Frames until the scene's name begins with `prefix`, then one more so its controller starts.
    // Real transfers need real time, so each frame also waits a little. False when `gameSeconds`
    // pass first.
    bool runUntilScene(std::string_view prefix, double gameSeconds = 8);

    // The analytics events sent so far, with their parameters ("logEvent name {...}").
    std::vector<std::string> events();

    // A new process on the same data folder after the app closed: the quit callbacks run, the
    // statics are reset, and the engine, the phone services and the links are made again.
    void restart();
    // The same after a kill: nothing runs or is saved on the way out.
    void kill();

private:
    void linkApp();
    void unlinkApp();
    void newProcess();

    std::unique_ptr<frame::DeviceLink> link_;
    std::unique_ptr<app::GameServices> services_;
};

}  // namespace enginetest
