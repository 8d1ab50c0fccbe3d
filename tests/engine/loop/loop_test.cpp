// The frame loop as a whole: the order of its passes, and what reaches the store when.
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/recorder.h"
#include "harness.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

Routine everyFrame(Journal* j) {
    for (;;) {
        co_await nextFrame();
        j->push_back("routine");
        co_await endOfFrame();
        j->push_back("end of frame");
    }
}

TEST(FrameTest, PassesRunInTheDocumentedOrder) {
    Journal j;  // outlives the engine, whose quit callbacks still write to it
    Harness h;
    Engine& e = h.engine();
    std::vector<engine::Connection> hooks;
    for (auto [hook, name] : {std::pair{Engine::Hook::Services, "services"},
                              {Engine::Hook::ColliderEvents, "colliders"},
                              {Engine::Hook::UiEvents, "ui"},
                              {Engine::Hook::Layout, "layout"},
                              {Engine::Hook::Render, "render"}}) {
        hooks.push_back(e.connectHook(hook, [&j, name = std::string(name)] { j.push_back(name); }));
    }
    auto* r = h.world().createObject("A")->addComponent<Recorder>(&j, "a");
    r->invokeRepeating("tick", 0, 0, [&] { j.push_back("delayed call"); });
    r->startRoutine(everyFrame(&j));
    j.clear();
    h.frame();
    h.frame();
    EXPECT_THAT(j, ElementsAre("services", "colliders", "ui", "a.start", "a.update", "routine",
                               "delayed call", "end of frame", "layout", "render",  //
                               "services", "colliders", "ui", "a.update", "routine", "delayed call",
                               "end of frame", "layout", "render"));
}

TEST(FrameTest, DestroyAndSceneSwitchComeAfterTheFramesCallbacks) {
    Journal j;  // outlives the engine, whose quit callbacks still write to it
    Harness h;
    h.world().registerScene(
        "Next_0", [&](World& w) { w.createObject("N")->addComponent<Recorder>(&j, "next"); });
    auto* r = h.world().createObject("A")->addComponent<Recorder>(&j, "a");
    h.frame();
    j.clear();
    r->onUpdate = [&] {
        h.world().destroy(&r->object());
        h.world().loadScene("Next_0");
    };
    r->onDisabled = [&] { j.push_back("scene still " + h.world().sceneName()); };
    h.frame();
    EXPECT_THAT(j, ElementsAre("a.update", "a.onDisable", "scene still ", "a.onDestroy",
                               "next.awake", "next.onEnable"));
    EXPECT_EQ(h.world().sceneName(), "Next_0");
}

TEST(FrameTest, PreferencesReachTheDatabaseAtTheEndOfTheFrameAndSurviveARestart) {
    Harness h;
    h.engine().prefs().setInt("coin", 250);
    h.engine().prefs().setString("Theme", "1");
    {
        Preferences other(h.dataDir() / "prefs.db");
        EXPECT_FALSE(other.hasKey("coin")) << "not before the end of the frame";
    }
    h.frame();
    {
        Preferences other(h.dataDir() / "prefs.db");
        EXPECT_EQ(other.getInt("coin"), 250);
    }
    h.engine().prefs().setFloat("lbanben", 4.24f);
    h.engine().pause(true);
    // It waited for the disk: the checkpoint has emptied the log into the file, and the store's
    // worker has opened the next log with one frame (a header of 32 bytes, a frame of 24 + 4096).
    EXPECT_EQ(std::filesystem::file_size(h.dataDir() / "prefs.db-wal"), 32u + 24u + 4096u);
    h.restart();
    EXPECT_EQ(h.engine().prefs().getInt("coin"), 250);
    EXPECT_EQ(h.engine().prefs().getString("Theme"), "1");
    EXPECT_EQ(h.engine().prefs().getFloat("lbanben"), 4.24f);
}

TEST(FrameTest, PauseFocusAndQuitReachComponents) {
    Journal j;  // outlives the engine, whose quit callbacks still write to it
    Harness h;
    h.world().createObject("A")->addComponent<Recorder>(&j, "a");
    h.frame();
    j.clear();
    h.engine().pause(true);
    h.engine().focus(false);
    h.engine().pause(false);
    h.engine().focus(true);
    h.engine().quit();
    EXPECT_THAT(j, ElementsAre("a.pause1", "a.focus0", "a.pause0", "a.focus1", "a.quit",
                               "a.onDisable", "a.onDestroy"));
    EXPECT_TRUE(h.engine().quitting());
}

TEST(FrameTest, InjectedPressAndReleaseAreSeenOnSeparateFrames) {
    Journal j;  // outlives the engine, whose quit callbacks still write to it
    Harness h;
    auto* r = h.world().createObject("A")->addComponent<Recorder>(&j, "a");
    std::vector<std::string> seen;
    r->onUpdate = [&] {
        Input& in = h.input();
        if (in.pointerWentDown()) seen.push_back("down");
        if (in.pointerWentUp()) seen.push_back("up");
        if (in.backKeyDown()) seen.push_back("back");
    };
    h.frame();
    h.input().pointerDown({10, 10});
    h.input().pointerUp({10, 10});
    h.input().backKey();
    h.frame();
    h.frame();
    h.frame();
    EXPECT_THAT(seen, ElementsAre("down", "up", "back"));
}

// Two layers on one place: each runs, in the order it connected, and an owner that goes takes
// only its own listener with it (a second UI once cleared the renderer's hooks, and the reverse).
TEST(FrameTest, HooksTakeManyListenersAndEachOwnerDisconnectsItsOwn) {
    Journal j;
    Harness h;
    engine::Connection first =
        h.engine().connectHook(Engine::Hook::Layout, [&] { j.push_back("first"); });
    {
        engine::Connection second =
            h.engine().connectHook(Engine::Hook::Layout, [&] { j.push_back("second"); });
        h.frame();
        EXPECT_THAT(j, ElementsAre("first", "second"));
    }
    j.clear();
    h.frame();
    EXPECT_THAT(j, ElementsAre("first"));
    first.disconnect();
    j.clear();
    h.frame();
    EXPECT_TRUE(j.empty());
}

}  // namespace
