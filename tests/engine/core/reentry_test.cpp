// Callbacks that re-enter the world while it walks its objects: activation, destruction, quit,
// listeners and routines that change what is being walked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// A child that brings itself to the front when shown, or moves when hidden, must not make the
// walk skip a sibling: a skipped sibling never gets onEnable, or keeps updating while hidden.
TEST(ReentryTest, ReorderingSiblingsDuringActivationSkipsNoChild) {
    World world;
    Journal j;
    Object* root = world.createObject("Root");
    root->setActive(false);
    Recorder* a = world.createObject("A", root)->addComponent<Recorder>(&j, "a");
    world.createObject("B", root)->addComponent<Recorder>(&j, "b");
    world.createObject("C", root)->addComponent<Recorder>(&j, "c");
    a->onEnabled = [a] { a->object().setAsLastSibling(); };
    a->onDisabled = [a] { a->object().setAsFirstSibling(); };
    root->setActive(true);
    EXPECT_THAT(without(j, "awake"), ElementsAre("a.onEnable", "b.onEnable", "c.onEnable"));
    frame(world);
    j.clear();
    root->setActive(false);  // order now B, C, A
    frame(world);
    EXPECT_THAT(j, ElementsAre("b.onDisable", "c.onDisable", "a.onDisable"));
}

// A panel that shows itself again from onDisable keeps all of its components live.
TEST(ReentryTest, ReactivatingFromOnDisableLeavesTheOtherComponentsLive) {
    World world;
    Journal j;
    Object* o = world.createObject("Panel");
    Recorder* a = o->addComponent<Recorder>(&j, "a");
    o->addComponent<Recorder>(&j, "b");
    bool once = false;
    a->onDisabled = [&] {
        if (!std::exchange(once, true)) o->setActive(true);
    };
    frame(world);
    j.clear();
    o->setActive(false);
    frame(world);
    EXPECT_EQ(std::count(j.begin(), j.end(), "b.update"), 1) << testing::PrintToString(j);
}

// An object made under a dying one by its callbacks (a toast shown from onDisable during a scene
// change) goes with it; before, its freed component stayed in the per-frame pass.
TEST(ReentryTest, ObjectMadeUnderADyingParentByItsCallbacksIsDestroyedWithIt) {
    World world;
    Journal j;
    Object* panel = world.createObject("Panel");
    Recorder* r = panel->addComponent<Recorder>(&j, "panel");
    r->onDisabled = [&] {
        world.createObject("Toast", panel)->addComponent<Recorder>(&j, "toast");
    };
    frame(world);
    world.destroy(panel);
    frame(world);
    frame(world);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "toast.onDestroy"), 1);
}

// Quit from an update (back key on the first screen) must not free the component whose update
// is running; everything goes at the end of the frame.
TEST(ReentryTest, QuitDuringAFrameDestroysAtItsEnd) {
    World world;
    Journal j;
    Recorder* a = world.createObject("A")->addComponent<Recorder>(&j, "a");
    Handle<Recorder> ha(a);
    world.createObject("B")->addComponent<Recorder>(&j, "b");
    bool aliveAfterQuit = false;
    a->onUpdate = [&] {
        world.quit();
        aliveAfterQuit = bool(ha);
    };
    frame(world);
    EXPECT_TRUE(aliveAfterQuit);
    EXPECT_FALSE(ha);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(ReentryTest, AThrowingSceneChangedListenerEndsOnlyItself) {
    World world;
    LogCapture log;
    world.registerScene("Home_Cro_1", [](World& w) { w.createObject("Root"); });
    Connection bad = world.onSceneChanged(
        [](const std::string&, const std::string&) { throw std::runtime_error("bad config"); });
    bool otherCalled = false;
    Connection good =
        world.onSceneChanged([&](const std::string&, const std::string&) { otherCalled = true; });
    world.loadScene("Home_Cro_1");
    EXPECT_NO_THROW(frame(world));
    EXPECT_TRUE(otherCalled);
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad config"));
}

Routine ticker(Journal* j) {
    for (;;) {
        j->push_back("tick");
        co_await nextFrame();
    }
}

// A routine that stops its owner's routines and then awaits a nested one ends there; the nested
// routine must not run on as an orphan.
TEST(ReentryTest, AStoppedRoutineStartsNoNestedRoutine) {
    World world;
    Journal j, steps;
    auto* owner = world.createObject("A")->addComponent<Recorder>(&j, "a");
    auto restart = [](Recorder* o, Journal* s) -> Routine {
        co_await nextFrame();
        o->stopAllRoutines();
        co_await ticker(s);
    };
    owner->startRoutine(restart(owner, &steps));
    for (int i = 0; i < 4; ++i) frame(world);
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
    EXPECT_TRUE(steps.empty());
}

// The supported form of a predicate that owns a Handle: named before the co_await (the unnamed
// form is destroyed twice by g++ 12 and is rejected at compile time).
TEST(ReentryTest, NamedOwningPredicateSurvivesItsWait) {
    World world;
    Journal j, steps;
    auto* owner = world.createObject("A")->addComponent<Recorder>(&j, "a");
    Object* dialog = world.createObject("Dialog");
    auto waitGone = [](Handle<Object> d, Journal* s) -> Routine {
        auto gone = [d] { return !d; };
        co_await until(gone);
        s->push_back("gone");
    };
    owner->startRoutine(waitGone(dialog, &steps));
    frame(world);
    world.destroy(dialog);
    frame(world);
    frame(world);
    EXPECT_THAT(steps, ElementsAre("gone"));
}

}  // namespace
