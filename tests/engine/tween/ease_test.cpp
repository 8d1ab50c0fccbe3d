#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tween_fixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

const std::vector<Ease> kAllEases = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
    Ease::InBack,      Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,     Ease::InFlash,    Ease::OutFlash,   Ease::InOutFlash,
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndStaysFinite) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(easeProgress(e, 0), 0.f);
        EXPECT_EQ(easeProgress(e, 1), 1.f);
        for (float t = 0.05f; t < 1; t += 0.05f) {
            float p = easeProgress(e, t);
            EXPECT_TRUE(std::isfinite(p));
            EXPECT_GT(p, -1.f);
            EXPECT_LT(p, 2.f);
        }
    }
}

TEST(EaseTest, ShapesOfTheNamedEases) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.f}, {Ease::InBounce, 1 - 1 / 2.75f, 0.f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(easeProgress(c.ease, c.t), c.expected, 1e-5f);
    // OutBack overshoots the end before settling; InBack dips below the start first.
    EXPECT_GT(easeProgress(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(easeProgress(Ease::InBack, 0.2f), 0.f);
}

TEST(EaseTest, FlashSwingsToTheEndAndBack) {
    // The first swing ends at 1 / 1.70158 of the time; the second heads back towards the start.
    EXPECT_NEAR(easeProgress(Ease::Flash, 1 / 1.70158f), 1.f, 1e-5f);
    EXPECT_LT(easeProgress(Ease::InFlash, 0.95f), easeProgress(Ease::InFlash, 0.6f));
}

TEST_F(TweenFixture, EveryEaseLandsExactlyOnTheEndValue) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // start + (end - start) is not end in floats for this pair.
        value = 1500;
        tweenValue(0.1f, 0.7f).setEase(e);
        frames(10, 0.1f);  // steps that do not divide the duration evenly
        EXPECT_EQ(value, 0.1f);
        EXPECT_EQ(tweens.runningCount(), 0u);
    }
}

TEST(AnimationCurveTest, HermitePiecesThroughTheKeys) {
    // A straight line written with matching tangents, then a flat ease-in-out piece.
    AnimationCurve curve{{0, 0, 0, 2}, {0.5f, 1, 2, 0}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.75f), 1.f);
    EXPECT_FLOAT_EQ(curve.evaluate(-1), 0.f) << "holds the first value before the keys";
    EXPECT_FLOAT_EQ(curve.evaluate(2), 1.f) << "and the last after them";
    // Zero tangents between 0 and 1: the smoothstep shape.
    AnimationCurve smooth{{0, 0}, {1, 1}};
    EXPECT_FLOAT_EQ(smooth.evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.evaluate(0.3f), 0.f);
}

TEST_F(TweenFixture, ACurveDrivesProgressOverItsOwnTimeSpan) {
    // Keys from 0 to 2 s of curve time, played over a 1 s tween: half-way through the tween is
    // curve time 1.
    AnimationCurve curve{{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}};
    tweenValue(10, 1).setEase(curve);
    frames(2, 0.25f);
    EXPECT_NEAR(value, 10 * curve.evaluate(1), 1e-4f);
    frames(2, 0.25f);
    EXPECT_EQ(value, 10.f);
}

}  // namespace
