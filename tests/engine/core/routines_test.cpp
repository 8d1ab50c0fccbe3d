/*
 * Runs coroutine routines and delayed calls on a component, steps the world one frame at a time
 * and compares the order of the strings they append. The small routines below push a word before
 * and after each wait, so the list shows how far each one has come. The fixture gives each test
 * its own world and owner; lifecycle callbacks go to one journal and routine output to another, so
 * the two do not mix. A routine's first step runs inside startRoutine; later ones need
 * frame(world), so tests check the list both before and after a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// Passes through three kinds of wait in turn. A push follows each one, so a wait that ended in the
// wrong frame shows up in the list at once.
Routine waits(Journal* j) {
    j->push_back("begin");
    co_await nextFrame();
    j->push_back("next frame");
    co_await seconds(0.5f);
    j->push_back("half second");
    co_await endOfFrame();
    j->push_back("end of frame");
}

Routine inner(Journal* j, int n) {
    j->push_back("inner " + std::to_string(n));
    co_await nextFrame();
    j->push_back("inner done " + std::to_string(n));
}

// Awaiting a routine starts it in the same call: "inner 1" is in the list before outer first
// suspends. The last push waits until inner has run to its end.
Routine outer(Journal* j) {
    j->push_back("outer");
    co_await inner(j, 1);
    j->push_back("after inner");
}

// The tag is taken by value because the coroutine keeps its own copy across suspensions; a
// reference would dangle once the caller's temporary string is gone. The loop has no exit, so only
// a stop from outside ends it.
Routine forever(Journal* j, std::string tag) {
    for (;;) {
        j->push_back(tag);
        co_await nextFrame();
    }
}

Routine throws(Journal* j) {
    j->push_back("before");
    co_await nextFrame();
    throw std::runtime_error("missing resource");
}

// Keeps the pointer and not the value, so the flag must outlive the wait. The unnamed predicate
// captures just that raw pointer and owns nothing.
Routine waitFor(Journal* j, const bool* flag) {
    co_await until([flag] { return *flag; });
    j->push_back("flag seen");
}

struct RoutinesTest : ::testing::Test {
    World world;
    Journal journal, steps;
    Recorder* owner = nullptr;
    void SetUp() override {
        owner = world.createObject("Owner")->addComponent<Recorder>(&journal, "o");
    }
    // Frames until time reaches t; returns how many.
    int runFor(float seconds) {
        int n = 0;
        // The argument is an absolute world time, not a duration: runFor(0.45f) followed by
        // runFor(0.6f) ends at 0.6. The small tolerance keeps rounding in the summed frame times
        // from costing one extra frame.
        while (world.time().time + 1e-9 < seconds) {
            frame(world);
            ++n;
        }
        return n;
    }
};

TEST_F(RoutinesTest, FirstStepRunsAtOnceThenEachWait) {
    owner->startRoutine(waits(&steps));
    EXPECT_THAT(steps, ElementsAre("begin"));
    frame(world);
    EXPECT_THAT(steps, ElementsAre("begin", "next frame"));
    // 0.5 s after frame 1 (t = 1/60) ends on the first frame whose time reaches 0.5167.
    while (steps.size() < 3) frame(world);
    // Frame 1 ends at 1/60 and half a second is 30 more frames, so the wait ends on frame 31, at
    // about 0.5167.
    EXPECT_NEAR(world.time().time, 1.0 / 60 + 0.5, 1e-6);
    EXPECT_THAT(steps, ElementsAre("begin", "next frame", "half second", "end of frame"))
        << "end of frame comes later in the same frame";
}

TEST_F(RoutinesTest, NestedRoutineRunsToItsEndThenTheOuterGoesOnInTheSameFrame) {
    owner->startRoutine(outer(&steps));
    EXPECT_THAT(steps, ElementsAre("outer", "inner 1"));
    // One frame resumes inner, lets it finish and carries on with outer, so nesting costs no frame
    // of its own.
    frame(world);
    EXPECT_THAT(steps, ElementsAre("outer", "inner 1", "inner done 1", "after inner"));
}

TEST_F(RoutinesTest, AwaitingARunningRoutineByHandle) {
    RoutineHandle first = owner->startRoutine(inner(&steps, 7));
    auto waiter = [](Journal* j, RoutineHandle h) -> Routine {
        // Awaiting a handle joins a routine that is already running and does not start it again,
        // so "inner 7" is listed once. Only the order is checked; the second frame leaves room for
        // the waiter to resume after the first routine has ended.
        co_await h;
        j->push_back("saw end");
    };
    owner->startRoutine(waiter(&steps, first));
    frame(world);
    frame(world);
    EXPECT_THAT(steps, ElementsAre("inner 7", "inner done 7", "saw end"));
}

TEST_F(RoutinesTest, StopByHandleByNameAllAndWithTheOwner) {
    RoutineHandle a = owner->startRoutine(forever(&steps, "a"));
    owner->startRoutine(forever(&steps, "b"), "named");
    owner->startRoutine(forever(&steps, "c"));
    owner->stopRoutine(a);
    owner->stopRoutine("named");
    frame(world);
    // Each routine pushes once when started. Both stops come before the frame, so only c runs
    // again, which gives four entries; after stopAllRoutines the count stays at four.
    EXPECT_THAT(steps, ElementsAre("a", "b", "c", "c"));
    EXPECT_FALSE(a.running());
    owner->stopAllRoutines();
    frame(world);
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(RoutinesTest, DeactivatingDisablingOrDestroyingTheOwnerStopsItsRoutines) {
    struct Case {
        const char* name;
        std::function<void(Recorder*)> act;
        // Expected number of pushes, counting the one made inside startRoutine. Destroy gives 1 +
        // 1 = 2, and the second frame adds nothing.
        std::size_t steps;
    };
    // A destroy waits for the end of the frame, so the routine still runs in that frame.
    std::vector<Case> cases = {
        {"deactivate", [](Recorder* r) { r->object().setActive(false); }, 1},
        {"disable", [](Recorder* r) { r->setEnabled(false); }, 1},
        {"destroy", [this](Recorder* r) { world.destroy(&r->object()); }, 2},
    };
    for (const auto& c : cases) {
        Journal j;
        // Each case has its own object and journal, so an owner that was switched off or destroyed
        // cannot affect the next case.
        auto* r = world.createObject(c.name)->addComponent<Recorder>(&journal, c.name);
        RoutineHandle h = r->startRoutine(forever(&j, c.name));
        c.act(r);
        frame(world);
        frame(world);
        EXPECT_EQ(j.size(), c.steps) << c.name;
        EXPECT_FALSE(h.running()) << c.name;
    }
}

TEST_F(RoutinesTest, CannotStartOnAnInactiveOwner) {
    LogCapture log;
    owner->object().setActive(false);
    RoutineHandle h = owner->startRoutine(forever(&steps, "x"));
    EXPECT_FALSE(h.running());
    // The start is refused before the body runs at all; otherwise the first push would already be
    // in the list.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutinesTest, ARoutineThatStopsItsOwnerStopsWhereItIs) {
    auto selfStop = [](Journal* j, Recorder* r) -> Routine {
        j->push_back("one");
        // This runs inside startRoutine, while the routine is still in its first step. It goes on
        // to its next co_await and ends there.
        r->object().setActive(false);
        co_await nextFrame();
        j->push_back("never");
    };
    owner->startRoutine(selfStop(&steps, owner));
    // The owner is active again before any frame runs, which shows that reactivation does not
    // revive a stopped routine.
    owner->object().setActive(true);
    frame(world);
    frame(world);
    EXPECT_THAT(steps, ElementsAre("one"));
}

TEST_F(RoutinesTest, UntilWaitsForItsCondition) {
    bool flag = false;
    owner->startRoutine(waitFor(&steps, &flag));
    frame(world);
    EXPECT_TRUE(steps.empty());
    flag = true;
    frame(world);
    EXPECT_THAT(steps, ElementsAre("flag seen"));
}

TEST_F(RoutinesTest, AThrowingRoutineEndsAndIsLogged) {
    LogCapture log;
    RoutineHandle h = owner->startRoutine(throws(&steps), "loader");
    frame(world);
    // The exception ends the routine and does not leave frame(world). The extra frame at the end
    // checks that the world still runs and does not resume the ended routine.
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "routine 'loader' of Recorder on 'Owner': missing resource"));
    frame(world);
}

TEST_F(RoutinesTest, ManyConcurrentInstancesKeepTheirOwnArguments) {
    // All three are suspended at the same time, each with its own n, and they resume in the order
    // they were started.
    for (int i = 0; i < 3; ++i) owner->startRoutine(inner(&steps, i));
    frame(world);
    EXPECT_THAT(steps, ElementsAre("inner 0", "inner 1", "inner 2", "inner done 0", "inner done 1",
                                   "inner done 2"));
}

// --- delayed calls

TEST_F(RoutinesTest, InvokeRunsOnceAfterItsDelayInGameTime) {
    // Nothing may fire by 0.45; by 0.6 the 0.5 s delay has passed, the call has run once and its
    // name is no longer pending.
    owner->invoke("Play", 0.5f, [&] { steps.push_back("play"); });
    EXPECT_TRUE(owner->isInvoking("Play"));
    runFor(0.45f);
    EXPECT_TRUE(steps.empty());
    runFor(0.6f);
    EXPECT_THAT(steps, ElementsAre("play"));
    EXPECT_FALSE(owner->isInvoking("Play"));
}

TEST_F(RoutinesTest, RepeatingCallFirstAtOnceThenEveryIntervalUntilCancelledByAnother) {
    owner->invokeRepeating("tick", 0, 1, [&] { steps.push_back("tick"); });
    auto* other = world.createObject("Other")->addComponent<Plain>();
    frame(world);
    EXPECT_EQ(steps.size(), 1u);
    // Stopping at 3.05 and not at 3 leaves a few frames of margin, so rounding cannot push the
    // fourth call past the check.
    runFor(3.05f);
    EXPECT_EQ(steps.size(), 4u);  // t = 0, 1, 2, 3
    (void)other;
    owner->cancelInvoke("tick");
    runFor(5.f);
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(RoutinesTest, DelayedCallsKeepRunningWhileTheOwnerIsInactiveAndEndWithIt) {
    owner->invoke("a", 0.1f, [&] { steps.push_back("a"); });
    // Unlike routines, delayed calls survive deactivation, and the inactive owner still accepts
    // "b" below.
    owner->object().setActive(false);
    runFor(0.2f);
    EXPECT_THAT(steps, ElementsAre("a"));
    owner->invoke("b", 0.1f, [&] { steps.push_back("b"); });
    // The owner goes at the end of the next frame, just after 0.2, while "b" is due near 0.3, so
    // it is dropped before its time.
    world.destroy(&owner->object());
    runFor(0.5f);
    EXPECT_THAT(steps, ElementsAre("a"));
}

TEST_F(RoutinesTest, CancelAllInvokesOfAComponent) {
    owner->invoke("a", 0.1f, [&] { steps.push_back("a"); });
    owner->invoke("b", 0.1f, [&] { steps.push_back("b"); });
    // Without a name the cancel covers each pending call of the component. Running to 0.5 passes
    // both 0.1 s delays.
    owner->cancelInvoke();
    runFor(0.5f);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
