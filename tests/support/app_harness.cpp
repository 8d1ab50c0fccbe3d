/*
 * Puts the app's services onto a headless engine and takes them off again in a fixed order. The
 * links are made once the engine's device exists and dropped before the engine goes. Restart and
 * kill share one path to a new process; a restart only runs quit() first.
 */
#include "app_harness.h"

#include <chrono>
#include <thread>

#include "connect/reset_statics.h"
#include "cross/model/reset_statics.h"
#include "cross/screens/reset_statics.h"
#include "engine/render/ask_friend_painter.h"
#include "engine/render/fonts.h"
#include "frame/startup/reset_statics.h"
#include "frame/state/game_resources.h"
#include "frame/state/reset_statics.h"
#include "riddle/reset_statics.h"
#include "search/reset_statics.h"
#include "services/reset_statics.h"

namespace enginetest {
namespace {

// Runs the resources' loading routine.
struct ResourcesHost : engine::Component {
    ENGINE_COMPONENT("ResourcesHost", "ResourcesHost")
};

}  // namespace

// A routine needs a component to run on, hence the otherwise empty host.
void loadGameResources(Harness& h) {
    h.world()
        .createObject("GameData")
        ->addComponent<ResourcesHost>()
        ->startRoutine(GameResources::Init());
    h.frame();
}

void resetAppStatics() {
    riddle::resetStatics();
    search::resetStatics();
    cross::resetStatics();
    connect::resetStatics();
    services::resetStatics();
    frame::resetStartupStatics();
    Model::resetStatics();
    frame::resetStatics();
}

// A root the caller chose is kept. The device is forced on because linkApp() uses it.
HarnessOptions appOptions(HarnessOptions options) {
    if (!options.resourceRoot) options.resourceRoot = appResourceDir();
    options.ui = true;
    options.device = true;
    return options;
}

AppHarness::AppHarness(HarnessOptions options) : Harness(appOptions(std::move(options))) {
    linkApp();
}

// quit() runs while the link and services still exist, so quit callbacks can use them. The engine
// goes next with the Harness base, and the statics are reset last.
AppHarness::~AppHarness() {
    quit();
    unlinkApp();
}

void AppHarness::linkApp() {
    device().android().setAskFriendPainter(engine::askFriendLetterPainter(engine::Fonts::shared()));
    link_ = std::make_unique<frame::DeviceLink>(device());
    services_ = std::make_unique<app::GameServices>();
}

void AppHarness::unlinkApp() {
    // The program's order: the overlay and the UI go before the services they use.
    dropUi();
    services_.reset();
    link_.reset();
}

void AppHarness::registerScenes() {
    app::registerAppScenes(world());
}

void AppHarness::start() {
    registerScenes();
    world().loadScene("Splash");
}

bool AppHarness::runUntilScene(std::string_view prefix, double gameSeconds) {
    for (double t = 0; t < gameSeconds; t += kFrame) {
        frame();
        // Checked after a frame, so even a scene that is already loaded takes two frames.
        if (world().sceneName().starts_with(prefix)) {
            frame();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

std::vector<std::string> AppHarness::events() {
    return device().journal().flow("analytics", true);
}

void AppHarness::restart() {
    quit();
    newProcess();
}

void AppHarness::kill() {
    newProcess();
}

// The statics are reset between the old engine and the new one, so the new one starts from their
// start values.
void AppHarness::newProcess() {
    unlinkApp();
    bringDown();
    resetAppStatics();
    bringUp();
    linkApp();
}

}  // namespace enginetest
