/*
 * Checks how tweens and callbacks combine into a sequence with its own timeline. Children are
 * added with append, join, insert or prepend, and from then on only the sequence advances them, so
 * a single update can cross several steps, callbacks and loop boundaries. The tests step time by
 * hand, then compare the animated values with the expected point on the timeline and the recorded
 * calls with the expected order. Building has to be finished before the first update, since a
 * started sequence no longer accepts changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tween_fixture.h"

using namespace engine;
using ::testing::ElementsAre;
using tweentest::TweenFixture;

namespace {

// Adds two floats to the fixture's values. Both helpers use a linear ease, so a value is simply
// the elapsed fraction of the way from start to end.
struct SequenceTest : TweenFixture {
    float a = 0, b = 0;
    TweenRef tweenA(float end, float duration) {
        return tweens.to([this] { return a; }, [this](float v) { a = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    TweenRef tweenB(float end, float duration) {
        return tweens.to([this] { return b; }, [this](float v) { b = v; }, end, duration)
            .setEase(Ease::Linear);
    }
};

// The second tween starts at 0.5 s, inside the second frame, and must be given the 0.1 s left
// over. At 0.9 s it is 0.4 / 0.5 of the way, which is 8; dropping the leftover would give 6.
TEST_F(SequenceTest, LeftoverFrameTimeCarriesIntoTheNextStep) {
    auto seq = tweens.sequence().append(tweenA(10, 0.5f)).append(tweenB(10, 0.5f));
    seq.onComplete(note("done"));
    frames(3, 0.3f);  // 0.9 s: the second tween is 0.4 s in, not 0.3 s
    EXPECT_EQ(a, 10.f);
    EXPECT_NEAR(b, 8, 1e-4f);
    EXPECT_TRUE(calls.empty());
    frames(1, 0.3f);
    EXPECT_EQ(b, 10.f);
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, InnerTweensDoNotRunOnTheirOwn) {
    auto inner = tweenA(10, 1);
    auto seq = tweens.sequence().appendInterval(1).append(inner);
    // Two objects exist but only the sequence counts as running, because adding the inner tween
    // takes it out of the list that updates by itself.
    EXPECT_EQ(tweens.runningCount(), 1u);
    frames(1, 0.5f);
    EXPECT_EQ(a, 0.f);
    EXPECT_TRUE(inner.isPlaying()) << "plays as part of its sequence";
    seq.pause();
    EXPECT_FALSE(inner.isPlaying());
    LogCapture log;
    // A child cannot be killed through its own handle: the call changes nothing and logs a
    // warning.
    inner.kill();
    EXPECT_TRUE(inner.isActive()) << "driven by its sequence";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "inside a sequence"));
}

// The timeline is a over 0 to 1 s, b joined at 0 and ending at 0.5, a gap until 1.5, then the
// vector from 1.5 to 2. The inserted items use absolute times and do not move the append position.
TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksFollowTheTimeline) {
    auto seq = tweens.sequence()
                   .appendCallback(note("at 0"))
                   .append(tweenA(10, 1))
                   .join(tweenB(5, 0.5f))  // with the tween appended last
                   .appendInterval(0.5f)
                   .appendCallback(note("at 1.5"))
                   .insertCallback(0.25f, note("at 0.25"))
                   .insert(1.5f, tweenVec({4, 4, 4}, 0.5f).setEase(Ease::Linear));
    frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("at 0", "at 0.25"));
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 2.5f);
    frames(2, 0.25f);
    EXPECT_EQ(b, 5.f);
    frames(3, 0.25f);  // 1.5 s: the interval is over
    EXPECT_EQ(a, 10.f);
    EXPECT_THAT(calls, ElementsAre("at 0", "at 0.25", "at 1.5"));
    // At exactly 1.5 s the callback placed there has fired, but the vector's tween has only
    // reached its start and still reads zero.
    EXPECT_EQ(vec, (Vec3{}));
    frames(1, 0.25f);
    EXPECT_EQ(vec, (Vec3{2, 2, 2}));
    frames(1, 0.25f);
    EXPECT_EQ(vec, (Vec3{4, 4, 4}));
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, PrependMovesTheRestLater) {
    // The prepended tween takes 0 to 0.5 s and pushes a to 0.5 to 1 s, so at 0.75 s a is half-way.
    tweens.sequence().append(tweenA(10, 0.5f)).prepend(tweenB(4, 0.5f));
    frames(1, 0.5f);
    EXPECT_EQ(b, 4.f);
    EXPECT_EQ(a, 0.f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 5);
}

// A child's delay takes up sequence time. The first tween ends at 0.5 s, the second waits until
// 0.75 and ends at 1.25, so the samples at 0.6 and 0.8 s fall on either side of its start. The
// last frame crosses the ends of both child and sequence, and the child's completion comes first.
TEST_F(SequenceTest, InnerCallbacksFireAsTheSequencePassesThem) {
    tweens.sequence()
        .append(tweenA(1, 0.5f).onStart(note("a start")).onComplete(note("a complete")))
        .append(
            tweenB(1, 0.5f).setDelay(0.25f).onStart(note("b start")).onComplete(note("b complete")))
        .onComplete(note("sequence complete"))
        .onKill(note("sequence kill"));
    frames(1, 0.6f);
    EXPECT_THAT(calls, ElementsAre("a start", "a complete"));
    EXPECT_EQ(b, 0.f) << "still in its own delay";
    frames(1, 0.2f);
    EXPECT_THAT(calls, ElementsAre("a start", "a complete", "b start"));
    frames(1, 1);
    EXPECT_THAT(calls, ElementsAre("a start", "a complete", "b start", "b complete",
                                   "sequence complete", "sequence kill"));
}

// The second move reads its start when it begins, so it runs from 40, where the first one left x.
// Starting from the original 50 would give 55 at 0.15 s instead of 50. Playing backwards reuses
// those recorded starts, which is what brings x back to exactly 50.
TEST_F(SequenceTest, ShakeAsAYoyoSequenceLandsBackWhereItStarted) {
    // Two 0.1 s moves of x, to p - 10 and p + 10, looped twice as a yo-yo: 0.4 s in all.
    a = 50;
    auto seq = tweens.sequence()
                   .append(tweenA(40, 0.1f))
                   .append(tweenA(60, 0.1f))
                   .setLoops(2, LoopType::Yoyo)
                   .onStepComplete(note("step"))
                   .onComplete(note("done"));
    frames(1, 0.15f);
    EXPECT_FLOAT_EQ(a, 50);  // half-way from 40 to 60
    frames(1, 0.1f);         // 0.25: back on the second tween, half-way from 60 to 40
    EXPECT_FLOAT_EQ(a, 50);
    frames(1, 0.1f);  // 0.35: on the first tween backwards, half-way from 40 to 50
    EXPECT_FLOAT_EQ(a, 45);
    EXPECT_TRUE(seq.isPlaying());
    frames(1, 0.1f);
    EXPECT_EQ(a, 50.f);
    EXPECT_THAT(calls, ElementsAre("step", "step", "done"));
}

// One loop lasts 0.5 s, with the callback on its very end, so it must fire before the rewind.
// Three loops of two calls each give the six calls checked at the end.
TEST_F(SequenceTest, RestartLoopsRewindAndReplayChildrenAndCallbacks) {
    auto seq = tweens.sequence()
                   .append(tweenA(10, 0.5f).onComplete(note("a done")))
                   .appendCallback(note("cb"))
                   .setLoops(3, LoopType::Restart);
    frames(1, 0.75f);  // into the second loop: a rewound and a quarter of the way again
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_THAT(calls, ElementsAre("a done", "cb"));
    frames(1, 1);
    EXPECT_EQ(a, 10.f);
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_FALSE(seq.isActive());
}

// An endless sequence has no end to jump to, so completeAll() leaves it playing, and only kill()
// removes it.
TEST_F(SequenceTest, EndlessSequenceIsSparedByCompleteAllButKilledByKill) {
    auto seq = tweens.sequence()
                   .append(tweenA(0.85f, 1))
                   .append(tweenA(1, 1))
                   .setLoops(-1, LoopType::Yoyo)
                   .onKill(note("kill"));
    frames(1, 2.5f);
    tweens.completeAll();
    EXPECT_TRUE(seq.isPlaying());
    seq.kill();
    EXPECT_THAT(calls, ElementsAre("kill"));
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// Killing leaves a half-way at 0.5, and the sequence's own kill action runs before those of its
// children.
TEST_F(SequenceTest, KillingASequenceRunsItsKillActionsAndThoseOfItsTweens) {
    auto seq = tweens.sequence()
                   .append(tweenA(1, 1).onKill(note("inner kill")))
                   .onKill(note("sequence kill"));
    frames(1, 0.5f);
    seq.kill();
    EXPECT_THAT(calls, ElementsAre("sequence kill", "inner kill"));
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, CompleteJumpsToTheEndRunningEveryStepOnTheWay) {
    auto seq = tweens.sequence()
                   .append(tweenA(3, 1).onComplete(note("a")))
                   .appendCallback(note("cb"))
                   .append(tweenB(7, 1))
                   .onComplete(note("seq"));
    // No update has run yet, so this one call has to start, finish and report each step in
    // timeline order.
    seq.complete();
    EXPECT_EQ(a, 3.f);
    EXPECT_EQ(b, 7.f);
    EXPECT_THAT(calls, ElementsAre("a", "cb", "seq"));
}

TEST_F(SequenceTest, ALinkedInnerTweenThatIsGoneDropsOutSilently) {
    bool alive = true;
    int writes = 0;
    // Each call builds a new tween that shares the alive flag and the write counter by reference,
    // so one flag controls the links of them all.
    auto linkedA = [&] {
        return tweens
            .to([&] { return a; },
                [&](float v) {
                    ++writes;
                    a = v;
                },
                10, 1)
            .setEase(Ease::Linear)
            .setLink([&] { return alive; })
            .onKill(note("a kill"));
    };
    auto seq = tweens.sequence().append(linkedA()).join(tweenB(10, 1)).setLoops(3);
    frames(1, 0.5f);
    alive = false;
    const int before = writes;
    // At 1.25 s b is a quarter into its second loop and reads 2.5, so the sequence goes on after
    // losing a child.
    frames(1, 0.75f);  // across the loop boundary, whose rewind must leave a alone
    EXPECT_EQ(writes, before);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_TRUE(seq.isActive());

    // Killed with its sequence before it could notice: still no kill action.
    alive = true;
    auto other = tweens.sequence().append(linkedA()).onKill(note("sequence kill"));
    alive = false;
    other.kill();
    EXPECT_THAT(calls, ElementsAre("sequence kill"));
}

// The inner sequence takes a up and back down in 1 s, b follows until 1.5, and the yo-yo doubles
// that to 3 s. On the way back, time t corresponds to position 3 - t: 2.75 s is position 0.25,
// where a is half-way up its first tween.
TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    auto inner = tweens.sequence().append(tweenA(10, 0.5f)).append(tweenA(0, 0.5f));
    tweens.sequence().append(inner).append(tweenB(1, 0.5f)).setLoops(2, LoopType::Yoyo);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 5);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 5);
    frames(1, 0.5f);  // 1.25: b half-way up
    EXPECT_FLOAT_EQ(b, 0.5f);
    frames(1, 0.5f);  // 1.75: backwards, b half-way down, inner near its end again
    EXPECT_FLOAT_EQ(b, 0.5f);
    frames(1, 1);  // 2.75: backwards into the inner one's first tween
    EXPECT_FLOAT_EQ(a, 5);
    frames(1, 1);
    EXPECT_EQ(a, 0.f);
    EXPECT_EQ(b, 0.f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// Two refusals with different warnings: adding to a sequence that has started, and adding a tween
// that has started. The refused tween goes on running independently.
TEST_F(SequenceTest, AStartedSequenceOrTweenCannotBeAdded) {
    LogCapture log;
    auto seq = tweens.sequence().append(tweenA(1, 1));
    auto running = tweenB(1, 1);
    frames(1, 0.1f);
    seq.append(tweenB(5, 1));
    tweens.sequence().append(running);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot change once it has started"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "has not started"));
    EXPECT_TRUE(running.isPlaying());
}

}  // namespace
