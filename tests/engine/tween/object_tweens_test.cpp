/*
 * Exercises the tweens that act on world objects: moves, scales, rotations, shakes and punches.
 * Each test sets a starting transform on an object, starts tweens through the shared Tweens, steps
 * time by hand with fixed frame lengths, and reads the object back. Nothing advances unless
 * update() is called, so a test picks the exact moment it samples. Intermediate values are
 * compared with a tolerance, while final values are often compared exactly, because a tween must
 * land on its end and not merely near it.
 */
#include "engine/tween/object_tweens.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Members are destroyed in reverse order, so the Tweens goes before the World whose objects its
// tweens write to.
struct ObjectTweensTest : ::testing::Test {
    World world;
    Tweens tweens;
    Object* o = world.createObject("Button");

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) tweens.update(dt);
    }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Linear ease over 1 s makes the half-way value the midpoint of the path taken, which reveals the
// direction of the turn. Fast from 0 to 190 goes the short way, by -170, so it passes -85. The two
// add modes treat the value as an offset: 30 - 400 ends at -370 and passes -170.
TEST_F(ObjectTweensTest, RotationModes) {
    struct Case {
        RotateMode mode;
        float from, value, halfWay, end;
    } cases[] = {
        {RotateMode::FastBeyond360, 0, -360, -180, -360},  // one full turn
        {RotateMode::Fast, 0, -360, 0, -360},              // already there: no turn at all
        {RotateMode::Fast, 10, 350, 0, 350},               // back by 20, not on by 340
        {RotateMode::Fast, 0, 190, -85, 190},
        {RotateMode::WorldAxisAdd, 30, -400, -170, -370},
        {RotateMode::LocalAxisAdd, 30, 720, 390, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        o->setLocalEulerZ(c.from);
        tweenLocalRotate(tweens, *o, c.value, 1, c.mode).setEase(Ease::Linear);
        frames(1, 0.5f);
        EXPECT_NEAR(o->localEulerZ(), c.halfWay, 1e-3f);
        frames(1, 0.5f);
        // The end is the angle as asked for, not an equivalent one: the Fast turn that went down
        // by 170 still reads 190, not -170.
        EXPECT_EQ(o->localEulerZ(), c.end);
    }
}

TEST_F(ObjectTweensTest, WorldRotationCountsTheParent) {
    Object* parent = world.createObject("Parent");
    o->setParent(parent, false);
    parent->setLocalEulerZ(90);
    tweenRotate(tweens, *o, 180, 0.5f);
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(o->eulerZ(), 180);
    EXPECT_FLOAT_EQ(o->localEulerZ(), 90);
}

// The parent sits at x 100 with scale 2, so a world x of 300 means a local x of 100, while the
// local y tween ignores the parent. Per-axis tweens may share one object because each writes only
// its own axis.
TEST_F(ObjectTweensTest, MovesAndScalesLandOnTheirEnds) {
    Object* parent = world.createObject("Parent");
    parent->setLocalPosition({100, 0, 0});
    parent->setLocalScale({2, 2, 1});
    o->setParent(parent, false);
    o->setLocalPosition({1, 2, 3});
    tweenLocalMoveY(tweens, *o, 50, 0.5f);
    tweenMoveX(tweens, *o, 300, 0.5f);
    tweenScale(tweens, *o, 0.f, 0.5f);
    frames(1, 0.25f);
    o->setLocalPosition({o->localPosition().x, o->localPosition().y, 9});  // z belongs to no tween
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(o->localPosition().y, 50);
    EXPECT_FLOAT_EQ(o->position().x, 300);
    EXPECT_FLOAT_EQ(o->localPosition().z, 9);
    EXPECT_EQ(o->localScale(), (Vec3{0, 0, 0}));

    tweenMove(tweens, *o, {10, 20, 0}, 0.5f);
    tweenScale(tweens, *o, Vec3{1.1f, 0.95f, 1}, 0.5f);
    tweenScaleY(tweens, *o, 3, 0.5f);
    frames(2, 0.25f);
    expectNear(o->position(), {10, 20, 0});
    EXPECT_EQ(o->localScale().x, 1.1f);
    EXPECT_EQ(o->localScale().y, 3.f) << "the per-axis tween, made last, sets y last";
}

TEST_F(ObjectTweensTest, ObjectTweensTargetTheObjectAndEndWithIt) {
    // The callback fails the test if it runs, so destroying the target must end the tween without
    // its kill action.
    tweenLocalMove(tweens, *o, {100, 0, 0}, 1).onKill([] { FAIL() << "silent on destroy"; });
    EXPECT_TRUE(tweens.isTweening(o));
    frames(1, 0.5f);
    world.destroy(o);
    world.processDestroys();
    frames(1, 0.5f);
    EXPECT_EQ(tweens.runningCount(), 0u);

    Object* other = world.createObject("Other");
    tweenScale(tweens, *other, 2.f, 1);
    tweenLocalRotate(tweens, *other, 45, 1);
    frames(1, 0.5f);
    // One call by target ends both the scale and the rotation tween; the scale stays where it was,
    // short of 2.
    tweens.kill(other);
    EXPECT_FALSE(tweens.isTweening(other));
    EXPECT_LT(other->localScale().x, 2.f);
}

TEST_F(ObjectTweensTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
    o->setLocalPosition({5, 7, 1});
    shakePosition(tweens, *o, 0.45f, 90, 25, 90, false, true);
    float widest = 0;
    // Twenty steps of 0.02 s reach 0.4 s, inside the 0.45 s shake, so the samples are all taken
    // while it is still moving.
    for (int i = 0; i < 20; ++i) {
        tweens.update(0.02f);
        Vec3 off = o->localPosition() - Vec3{5, 7, 1};
        EXPECT_LE(std::abs(off.x), 90.001f);
        EXPECT_LE(std::abs(off.y), 90.001f);
        EXPECT_EQ(off.z, 0.f) << "a single strength shakes in the plane";
        widest = std::max(widest, off.length());
    }
    EXPECT_GT(widest, 20.f);
    frames(2, 0.1f);
    EXPECT_EQ(o->localPosition(), (Vec3{5, 7, 1}));

    o->setLocalEulerZ(15);
    shakeRotation(tweens, *o, 0.5f, 30);
    frames(5, 0.05f);
    EXPECT_NE(o->localEulerZ(), 15.f);
    EXPECT_EQ(o->localPosition(), (Vec3{5, 7, 1}));
    frames(5, 0.05f);
    EXPECT_EQ(o->localEulerZ(), 15.f);
}

// Twenty steps of 0.04 s sample the first 0.8 s of a 1 s punch, and the 0.5 s frame then carries
// it past its end. The bounds must hold even with a bouncing ease set on top.
TEST_F(ObjectTweensTest, PunchSwingsAlongItsDirectionAndSettles) {
    o->setLocalPosition({0, 100, 0});
    punchPosition(tweens, *o, {0, 10, 0}, 1, 5, 0, true).setEase(Ease::InBounce);
    bool above = false;
    for (int i = 0; i < 20; ++i) {
        tweens.update(0.04f);
        Vec3 p = o->localPosition();
        EXPECT_EQ(p.x, 0.f);
        EXPECT_EQ(p.y, std::round(p.y)) << "snapping keeps whole units";
        EXPECT_GE(p.y, 100.f) << "no elasticity: never below the start";
        EXPECT_LE(p.y, 110.f);
        above = above || p.y > 100;
    }
    EXPECT_TRUE(above);
    frames(1, 0.5f);
    EXPECT_EQ(o->localPosition(), (Vec3{0, 100, 0}));

    o->setLocalScale({1, 1, 1});
    punchScale(tweens, *o, {0.2f, 0.2f, 0}, 0.5f);
    frames(3, 0.05f);
    EXPECT_NE(o->localScale().x, 1.f);
    frames(10, 0.05f);
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
