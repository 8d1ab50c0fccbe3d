/*
 * Exercises the tween manager's bulk operations, which complete or kill tweens all at once or by
 * target, and the cases where a callback calls back into the manager. Labels from note() and the
 * lambdas collect in calls, so a test can check which callbacks ran, in what order, and which
 * stayed silent. The values show whether a tween jumped to its end or stopped where it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tween_fixture.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using tweentest::TweenFixture;

namespace {

TEST_F(TweenFixture, CompleteAllFinishesEverythingButEndlessLoops) {
    float delayed = 0, zero = 0, endless = 0;
    tweenValue(10, 2).onComplete(note("value"));
    tweens.to([&] { return delayed; }, [&](float v) { delayed = v; }, 4, 1)
        .setDelay(5)
        .onComplete(note("delayed"));
    tweens.to([&] { return zero; }, [&](float v) { zero = v; }, 2, 0).onComplete(note("zero"));
    auto loop = tweens.to([&] { return endless; }, [&](float v) { endless = v; }, 1, 1)
                    .setLoops(-1, LoopType::Yoyo)
                    .setEase(Ease::Linear);
    auto paused = tweenVec({1, 1, 1}, 3).onComplete(note("paused"));
    paused.pause();
    // Takes the endless linear loop to 0.25 of its first 1 s pass; the same 0.25 after completeAll
    // shows that the call left it alone. The delayed tween is still inside its 5 s delay.
    frames(1, 0.25f);
    tweens.completeAll();
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(delayed, 4.f);
    EXPECT_EQ(zero, 2.f);
    EXPECT_EQ(vec, (Vec3{1, 1, 1}));
    EXPECT_THAT(calls, UnorderedElementsAre("value", "delayed", "zero", "paused"));
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_FLOAT_EQ(endless, 0.25f);
    EXPECT_EQ(tweens.runningCount(), 1u);
}

TEST_F(TweenFixture, CompleteAllWorksOnASnapshot) {
    // A completion callback starts a new tween and kills a later one: the new one keeps running,
    // the killed one does not complete.
    float started = 0, victim = 0;
    // Declared before the first tween so that its callback can capture it; assigned before
    // completeAll runs that callback.
    TweenRef later;
    tweenValue(1, 1).onComplete([&] {
        calls.push_back("first");
        tweens.to([&] { return started; }, [&](float v) { started = v; }, 5, 1)
            .onComplete(note("new"));
        later.kill();
    });
    later = tweens.to([&] { return victim; }, [&](float v) { victim = v; }, 9, 1)
                .onComplete(note("later complete"))
                .onKill(note("later kill"));
    tweens.completeAll();
    EXPECT_THAT(calls, ElementsAre("first", "later kill"));
    EXPECT_EQ(victim, 0.f);
    EXPECT_EQ(started, 0.f);
    EXPECT_EQ(tweens.runningCount(), 1u);
    // One 1 s frame spans the new tween's whole duration, proving it was left running and not
    // lost.
    frames(1, 1);
    EXPECT_EQ(started, 5.f);
}

TEST_F(TweenFixture, ACompletionCallbackMayCompleteEverythingAgain) {
    tweenValue(1, 1).onComplete([&] {
        calls.push_back("a");
        // Runs while the outer completeAll is still on this tween; the single "a" shows that it
        // isn't completed twice, and "b" also appears once.
        tweens.completeAll();
    });
    tweenVec({2, 2, 2}, 1).onComplete(note("b"));
    tweens.completeAll();
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, KillAndCompleteByTarget) {
    int panel = 0, button = 0;
    float other = 0;
    tweenValue(10, 1).setTarget(&panel).onKill(note("panel kill")).onComplete(note("panel done"));
    tweenVec({5, 5, 5}, 1).setTarget(&panel).onKill(note("panel 2 kill"));
    tweens.to([&] { return other; }, [&](float v) { other = v; }, 3, 1)
        .setTarget(&button)
        .onComplete(note("button done"));
    EXPECT_TRUE(tweens.isTweening(&panel));
    frames(1, 0.5f);
    tweens.kill(&panel);
    EXPECT_FALSE(tweens.isTweening(&panel));
    EXPECT_LT(value, 10.f);
    EXPECT_THAT(calls, ElementsAre("panel kill", "panel 2 kill"));
    tweens.complete(&button);
    EXPECT_EQ(other, 3.f);
    EXPECT_FALSE(tweens.isTweening(&button));
    EXPECT_FALSE(tweens.isTweening(nullptr));

    calls.clear();
    tweenValue(20, 1).setTarget(&panel).onComplete(note("jump")).onKill(note("end"));
    // With true, the tween is completed before it is killed, so value reaches 20 and "jump"
    // precedes "end".
    tweens.kill(&panel, true);
    EXPECT_EQ(value, 20.f);
    EXPECT_THAT(calls, ElementsAre("jump", "end"));
}

TEST_F(TweenFixture, KillAllCompletingOrNot) {
    tweenValue(10, 1).onComplete(note("complete")).onKill(note("kill"));
    tweens.killAll();
    EXPECT_EQ(value, 0.f);
    tweenValue(10, 1).onComplete(note("complete")).onKill(note("kill"));
    tweenVec({1, 1, 1}, 1)
        .setLoops(-1)
        .onComplete(note("endless complete"))
        .onKill(note("endless kill"));
    tweens.killAll(true);
    EXPECT_EQ(value, 10.f);
    // The first "kill" comes from the plain killAll; the endless tween has no end to reach, so it
    // is killed without completing.
    EXPECT_THAT(calls, ElementsAre("kill", "complete", "kill", "endless kill"));
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, TweensStartedDuringAnUpdateWaitForTheNextFrame) {
    float second = 0;
    tweenValue(1, 0.5f).onComplete([&] {
        tweens.to([&] { return second; }, [&](float v) { second = v; }, 8, 0.25f)
            .setEase(Ease::Linear);
    });
    frames(1, 0.5f);
    EXPECT_EQ(second, 0.f);
    // Half of the 0.25 s duration gives 8 * 0.5 = 4; had the earlier 0.5 s frame counted, the
    // tween would already be at 8.
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(second, 4);
}

}  // namespace
