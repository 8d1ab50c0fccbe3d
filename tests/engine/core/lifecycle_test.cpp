/*
 * Pins down the order in which components receive their lifecycle calls. Recorder components
 * append each call to a shared journal, and the tests compare that journal after adding,
 * activating, disabling, instantiating or quitting. Wake and enable calls happen at once, while
 * start and update wait for frame(), which drives one pass of the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

struct LifecycleTest : ::testing::Test {
    World world;
    Journal journal;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    Object* o = world.createObject("A");
    o->addComponent<Recorder>(&journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable"));
    frame(world);
    frame(world);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "a.start", "a.update", "a.update"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    Object* o = world.createObject("A");
    // The object must be inactive before the component is added, because addComponent on an active
    // object wakes it at once.
    o->setActive(false);
    o->addComponent<Recorder>(&journal, "a");
    frame(world);
    EXPECT_TRUE(journal.empty());
    o->setActive(true);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable"));
    // Toggling before any frame repeats the enable and disable calls but not awake, and start
    // still waits for the frame.
    o->setActive(false);
    o->setActive(true);
    frame(world);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "a.onDisable", "a.onEnable",
                                     "a.start", "a.update"));
}

TEST_F(LifecycleTest, ActivationReachesDescendantsButNotInactiveOnes) {
    Object* root = world.createObject("Root");
    Object* child = world.createObject("Child", root);
    Object* hidden = world.createObject("Hidden", root);
    hidden->setActive(false);
    root->setActive(false);
    root->addComponent<Recorder>(&journal, "root");
    child->addComponent<Recorder>(&journal, "child");
    hidden->addComponent<Recorder>(&journal, "hidden");
    // Waking goes from parent to child. Hidden is skipped because its own flag is still off, so an
    // active parent is not enough.
    root->setActive(true);
    EXPECT_THAT(journal,
                ElementsAre("root.awake", "root.onEnable", "child.awake", "child.onEnable"));
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_TRUE(hidden->activeSelf() == false);
    journal.clear();
    // Switching off the parent leaves the child's own flag on; just its effective state changes,
    // which the last two checks tell apart.
    root->setActive(false);
    EXPECT_THAT(journal, ElementsAre("root.onDisable", "child.onDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, ComponentEnabledFlagIsSeparateFromObjectActive) {
    Object* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>(&journal, "a");
    frame(world);
    journal.clear();
    r->setEnabled(false);
    frame(world);
    EXPECT_THAT(journal, ElementsAre("a.onDisable"));
    EXPECT_FALSE(r->isActiveAndEnabled());
    EXPECT_TRUE(o->activeInHierarchy());
    r->setEnabled(true);
    // Enabling again resumes updates but does not run start a second time.
    frame(world);
    EXPECT_THAT(journal, ElementsAre("a.onDisable", "a.onEnable", "a.update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Object* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>(&journal, "a");
    // The hook runs on every update, so without this flag each frame would add another component.
    bool added = false;
    r->onUpdate = [&] {
        if (added) return;
        added = true;
        o->addComponent<Recorder>(&journal, "b");
    };
    // In the first frame b wakes inside a's update, after the start pass has gone by. Its start
    // and first update therefore come in the second frame.
    frame(world);
    frame(world);
    EXPECT_THAT(without(journal, "a.update"),
                ElementsAre("a.awake", "a.onEnable", "a.start", "b.awake", "b.onEnable", "b.start",
                            "b.update"));
}

TEST_F(LifecycleTest, BuildScopeHoldsAwakeUntilTheRecipeHasSetFields) {
    world.registerTemplate("Prefabs/Thing", [&](World& w, Object* parent) {
        Object* root = w.createObject("Thing", parent);
        auto* r = root->addComponent<Recorder>(&journal, "thing");
        journal.push_back("recipe sets fields");
        // This hook is set after addComponent returns. Had awake run inside that call, as it does
        // outside a recipe, the journal would lack "fields seen in awake".
        r->onAwake = [&] { journal.push_back("fields seen in awake"); };
        return root;
    });
    Object* made = world.instantiate("Prefabs/Thing");
    EXPECT_THAT(journal, ElementsAre("recipe sets fields", "thing.awake", "fields seen in awake",
                                     "thing.onEnable"));
    EXPECT_EQ(made->templatePath(), "Prefabs/Thing");
    EXPECT_THROW(world.instantiate("Prefabs/Missing"), MissingTemplateError);
}

TEST_F(LifecycleTest, PauseFocusQuitReachLiveComponentsThenEverythingIsDestroyed) {
    Object* o = world.createObject("A");
    Handle<Object> h(o);
    // Surviving a scene change does not spare the object from quit, which destroys it as well.
    world.dontDestroyOnLoad(o);
    o->addComponent<Recorder>(&journal, "a");
    frame(world);
    journal.clear();
    world.applicationPause(true);
    world.applicationFocus(false);
    world.quit();
    // The flags arrive as 1 and 0, and components hear of the quit while still enabled, before
    // they are disabled and destroyed.
    EXPECT_THAT(journal,
                ElementsAre("a.pause1", "a.focus0", "a.quit", "a.onDisable", "a.onDestroy"));
    EXPECT_FALSE(h);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(LifecycleTest, AThrowingCallbackEndsOnlyItself) {
    LogCapture log;
    Object* o = world.createObject("Bad");
    auto* bad = o->addComponent<Recorder>(&journal, "bad");
    bad->onUpdate = [] { throw std::runtime_error("bad data"); };
    world.createObject("Good")->addComponent<Recorder>(&journal, "good");
    frame(world);
    frame(world);
    // Bad throws in both frames, and Good still gets its update in each of them.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.update"), 2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Exception in Recorder.update on 'Bad': bad data"));
}

}  // namespace
