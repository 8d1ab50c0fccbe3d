/*
 * Covers a single value tween from creation to its end: easing, delay, relative and from values,
 * loops, callbacks, links and handles. Tweens read and write plain variables through a getter and
 * a setter, and move only when a test calls update() through frames(). The tests watch three
 * things: the animated value, the list of recorded callback names, and the count of tweens still
 * running. The callback order and the difference between completing, killing and silently ending a
 * tween are fixed here.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tween_fixture.h"

using namespace engine;
using ::testing::ElementsAre;
using tweentest::TweenFixture;

namespace {

TEST_F(TweenFixture, MovesWithTheDefaultEaseAndLeftoverTimeCarriesOver) {
    value = 0;
    tweenValue(10, 1);
    frames(1, 0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so the value is 7.5. The next line pins the
    // default ease itself, which the formula above would accept whatever it was.
    EXPECT_FLOAT_EQ(value, 10 * easeProgress(kDefaultEase, 0.5f));
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    frames(1, 0.75f);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, Vec2AndVec3ValuesTween) {
    Vec2 v2{1, 2};
    tweens.to([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{3, 6}, 1).setEase(Ease::Linear);
    tweenVec({10, 20, 30}, 1).setEase(Ease::Linear);
    frames(1, 0.5f);
    EXPECT_EQ(v2, (Vec2{2, 4}));
    EXPECT_EQ(vec, (Vec3{5, 10, 15}));
    frames(1, 0.5f);
    EXPECT_EQ(v2, (Vec2{3, 6}));
    EXPECT_EQ(vec, (Vec3{10, 20, 30}));
}

// The start is read when the delay ends, not when the tween is made. From 3 to 11 the half-way
// value is 7; reading the original 1 would give 6.
TEST_F(TweenFixture, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    value = 1;
    tweenValue(11, 1).setDelay(0.5f).setEase(Ease::Linear).onStart(note("start"));
    frames(1, 0.25f);
    value = 3;  // changed during the delay: the tween starts from here
    frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("start"));
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 7);
    frames(1, 0.5f);
    EXPECT_EQ(value, 11.f);
}

// The offset is added to the value found after the delay: 8 - 2 = 6, where the value at creation
// would have given 3.
TEST_F(TweenFixture, RelativeEndIsAnOffsetFromTheStartReadAfterTheDelay) {
    value = 5;
    tweenValue(-2, 0.5f).setRelative().setDelay(0.2f);
    value = 8;
    frames(10, 0.1f);
    EXPECT_EQ(value, 6.f);
}

TEST_F(TweenFixture, FromJumpsToTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    value = 100;
    // from() swaps the ends: the given value is written at once, and the value held until then
    // becomes the destination. The delay set afterwards only postpones the way back.
    tweenValue(1500, 0.5f).from().setDelay(0.25f);
    EXPECT_EQ(value, 1500.f) << "set before the first update, delay or not";
    frames(1, 0.25f);
    EXPECT_EQ(value, 1500.f);
    frames(3, 0.25f);
    EXPECT_EQ(value, 100.f);

    value = 10;
    tweenValue(-4, 0.5f).from(true);
    EXPECT_EQ(value, 6.f) << "relative: from current + value";
    frames(2, 0.25f);
    EXPECT_EQ(value, 10.f);
}

// A 0.07 s frame does not divide the 0.3 s loop, so boundaries fall inside frames. Steps must
// still be counted once per loop. An even number of yo-yo loops ends at the start, and each
// incremental loop continues from the last one's end: 10, 20, 30.
TEST_F(TweenFixture, LoopsCountStepsAndLandOnTheRightEnd) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
        int steps;
    } cases[] = {
        {1, LoopType::Restart, 10, 1}, {3, LoopType::Restart, 10, 3},     {2, LoopType::Yoyo, 0, 2},
        {3, LoopType::Yoyo, 10, 3},    {3, LoopType::Incremental, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        value = 0;
        calls.clear();
        tweenValue(10, 0.3f).setLoops(c.loops, c.type).onStepComplete(note("step"));
        frames(30, 0.07f);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(c.steps));
        EXPECT_EQ(tweens.runningCount(), 0u);
    }
}

// Going back retraces the eased curve rather than easing afresh from the far end. At 1.75 s the
// progress is 0.25, and InQuad gives 0.625; a fresh InQuad from 10 down to 0 would show 9.375 at a
// quarter of its time.
TEST_F(TweenFixture, YoyoRunsBackwardsOnTheSecondLoop) {
    tweenValue(10, 1).setLoops(2, LoopType::Yoyo).setEase(Ease::InQuad);
    frames(1, 1.25f);
    EXPECT_FLOAT_EQ(value, 10 * easeProgress(Ease::InQuad, 0.75f));
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 10 * easeProgress(Ease::InQuad, 0.25f));
}

TEST_F(TweenFixture, EndlessLoopsKeepRunning) {
    auto t = tweenValue(10, 0.25f).setLoops(-1, LoopType::Restart).setEase(Ease::Linear);
    // Both 0.125 and 0.25 are exact in binary, so the many steps add no rounding drift.
    frames(41, 0.125f);  // 5.125 s: half-way through the 21st loop
    EXPECT_TRUE(t.isPlaying());
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenFixture, ZeroDurationLandsOnTheNextUpdate) {
    value = 3;
    tweenValue(9, 0).onComplete(note("complete"));
    EXPECT_EQ(value, 3.f);
    // Even an update of no time finishes a tween of no length, but creating it does not touch the
    // value.
    tweens.update(0);
    EXPECT_EQ(value, 9.f);
    EXPECT_THAT(calls, ElementsAre("complete"));
    // Endless and of no length: one loop per frame, never a hang.
    tweenValue(1, 0).setLoops(-1, LoopType::Yoyo).onStepComplete(note("step"));
    frames(3, 0.1f);
    // The earlier "complete" plus one step for each of the three frames.
    EXPECT_EQ(calls.size(), 4u);
}

// The callbacks are registered in a different order from the one they fire in, so the order cannot
// come from registration. The second frame must add nothing, as the tween is gone by then.
TEST_F(TweenFixture, CompletionOrderIsSetterThenCompleteThenKill) {
    tweens
        .to([&] { return value; },
            [&](float v) {
                if (v == 4) calls.push_back("set end");
                value = v;
            },
            4, 0.1f)
        .onComplete(note("complete"))
        .onKill(note("kill"))
        .onUpdate(note("update"));
    frames(2, 0.1f);
    EXPECT_THAT(calls, ElementsAre("set end", "update", "complete", "kill"));
}

// Plain kill() leaves the value where it is and skips onComplete. kill(true) and complete() both
// write the end value, then run onComplete and onKill, all within the call and without an update.
TEST_F(TweenFixture, KillRunsOnlyOnKillCompleteJumpsToTheEndFirst) {
    auto a = tweenValue(10, 1).onComplete(note("a complete")).onKill(note("a kill"));
    frames(1, 0.1f);
    a.kill();
    EXPECT_LT(value, 10.f);
    EXPECT_FALSE(a.isActive());
    auto b = tweenValue(20, 1).onComplete(note("b complete")).onKill(note("b kill"));
    b.kill(true);
    EXPECT_EQ(value, 20.f);
    auto c = tweenValue(30, 1).onComplete(note("c complete")).onKill(note("c kill"));
    c.complete();
    EXPECT_EQ(value, 30.f);
    EXPECT_THAT(calls, ElementsAre("a kill", "b complete", "b kill", "c complete", "c kill"));
    // Every call on a dead handle is harmless.
    a.kill(true);
    c.complete();
    c.pause();
    c.onComplete(note("late"));
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TweenFixture, CallbacksHaveOneSlotEach) {
    auto t = tweenValue(1, 0.1f).onComplete(note("first")).onComplete(note("second"));
    t.onKill(note("kill 1")).onKill(note("kill 2"));
    frames(2, 0.1f);
    EXPECT_THAT(calls, ElementsAre("second", "kill 2"));
}

// The callback captures t by reference, so it sees the handle assigned after the tween was built.
// It replaces itself during the first loop's step, and the replacement takes over from the second.
TEST_F(TweenFixture, ACallbackMayReplaceItsOwnSlotWhileRunning) {
    TweenRef t;
    t = tweenValue(1, 1).setLoops(3).onStepComplete([&] {
        calls.push_back("old");
        t.onStepComplete(note("new"));
    });
    frames(3, 1);
    EXPECT_THAT(calls, ElementsAre("old", "new", "new"));
}

TEST_F(TweenFixture, PauseHoldsAndPlayResumes) {
    auto t = tweenValue(10, 1).setEase(Ease::Linear);
    frames(1, 0.5f);
    t.pause();
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    // Two seconds pass while paused, more than the tween's whole length, and none of it may count.
    frames(4, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    t.play();
    frames(1, 0.5f);
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenFixture, HandlesStayDeadWhenTheirSlotIsReused) {
    auto old = tweenValue(1, 0.1f);
    frames(1, 0.1f);
    auto fresh = tweenValue(2, 1);  // takes the finished tween's slot
    EXPECT_FALSE(old.isActive());
    old.kill();
    EXPECT_TRUE(fresh.isActive());
    TweenRef none;
    EXPECT_FALSE(none.isActive());
    none.kill();
}

TEST_F(TweenFixture, HandlesOutliveTheirTweens) {
    // Declared outside the block so that it survives the Tweens it came from. A handle must then
    // report itself inactive and ignore kill(true), without reaching into the destroyed object.
    TweenRef kept;
    {
        Tweens local;
        kept = local.to([] { return 0.f; }, [](float) {}, 1, 1);
        EXPECT_TRUE(kept.isActive());
    }
    EXPECT_FALSE(kept.isActive());
    kept.kill(true);
}

TEST_F(TweenFixture, ALinkedTargetThatIsGoneEndsTheTweenSilently) {
    bool alive = true;
    int sets = 0;
    tweens
        .to([&] { return value; },
            [&](float v) {
                ++sets;
                value = v;
            },
            10, 1)
        .setLink([&] { return alive; })
        .onComplete(note("complete"))
        .onKill(note("kill"));
    frames(1, 0.1f);
    alive = false;
    frames(1, 0.1f);
    tweens.completeAll();
    // The link is checked before the setter is called, so the only write is the one from the first
    // frame. completeAll() finds nothing left to finish.
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// Makes it possible to mark a tracked object dead while its memory is still valid, so the link can
// be tested apart from destruction.
struct Thing : Tracked {
    void destroy() { markDead(); }
};

TEST_F(TweenFixture, LinksToTrackedThingsAndHandles) {
    Thing thing, other;
    tweenValue(1, 1).setLink(thing);
    tweenValue(1, 1).setLink(Handle<Thing>(&other));
    tweenValue(1, 1).setLink(Handle<Thing>());  // already none: ends on the next update
    frames(1, 0.1f);
    EXPECT_EQ(tweens.runningCount(), 2u);
    thing.destroy();
    other.destroy();
    frames(1, 0.1f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// An exception from a callback is logged with the callback's name and then dropped. The tween
// still reaches its end and runs onComplete, and the other tween is unaffected.
TEST_F(TweenFixture, AThrowingCallbackEndsOnlyItself) {
    LogCapture log;
    float other = 0;
    tweenValue(5, 0.1f)
        .onUpdate([] { throw std::runtime_error("bad data"); })
        .onComplete(note("done"));
    tweens.to([&] { return other; }, [&](float v) { other = v; }, 7, 0.1f);
    frames(2, 0.1f);
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(other, 7.f);
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "tween onUpdate: bad data"));
}

// A failing setter is treated more strictly than a failing callback: the tween is removed at once
// and even its onKill stays silent. The second tween still finishes.
TEST_F(TweenFixture, AThrowingSetterEndsItsTweenWithoutCallbacks) {
    LogCapture log;
    tweens.to([] { return 0.f; }, [](float) { throw std::runtime_error("gone"); }, 1, 1)
        .onKill(note("kill"));
    tweenValue(3, 0.2f);
    frames(3, 0.1f);
    EXPECT_EQ(value, 3.f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "tween setter: gone"));
}

}  // namespace
