/*
 * Turns the elapsed fraction of a tween into eased progress with closed formulas and no stored
 * state. easeProgress answers both ends of the range first, so the formulas only see a t between 0
 * and 1, and then picks one by the ease. Bounce, elastic and flash curves come from the helpers
 * above it. The InOut forms of bounce and elastic join a half-size in curve to a half-size out
 * curve at 0.5.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
constexpr float kFlashes = 1.70158f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inBounce(float t) {
    // The out curve seen from its other end, with both time and value reversed.
    return 1 - outBounce(1 - t);
}

float elastic(float t, float period, bool in) {
    // A shift of a quarter period puts the sine at -1 where the swing is strongest, so the in form
    // arrives at 1 for t = 1 and the out form leaves from 0 for t = 0.
    const float s = period / 4;
    if (in) {
        t -= 1;
        return -(std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
    }
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

enum class FlashShape { Linear, In, Out, InOut };

// The flash family runs the shape forwards within odd swings and backwards within even ones, so
// the value flickers between start and end.
float flash(float t, FlashShape shape) {
    // Swings count from 1. For t = 0.8, t * kFlashes is about 1.36, so this is swing 2 and local
    // is about 0.212. Being even, it is turned round to about 0.375, which makes x about 0.64.
    const int swing = static_cast<int>(std::ceil(t * kFlashes));
    const float swingLength = 1 / kFlashes;
    float local = t - swingLength * static_cast<float>(swing - 1);
    const bool forwards = swing % 2 != 0;
    if (!forwards) local = swingLength - local;
    // Rounding at the edge of a swing can push the ratio slightly out of range, so it is clamped
    // before shaping.
    float x = std::clamp(local / swingLength, 0.f, 1.f);
    float res = x;
    switch (shape) {
        case FlashShape::Linear: break;
        case FlashShape::In: res = x * x; break;
        case FlashShape::Out: res = x * (2 - x); break;
        case FlashShape::InOut:
            x *= 2;
            res = x < 1 ? 0.5f * x * x : -0.5f * ((x - 1) * (x - 3) - 1);
            break;
    }
    return std::min(res, 1.f);
}

}  // namespace

float easeProgress(Ease ease, float t) {
    // Some formulas miss the ends by a little: InExpo would give about 0.001 at t = 0. Answering
    // here makes the ends exact and covers times outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Maps the second half to -1..0, so at t = 0.5 this gives 0.5 * -1 + 1 = 0.5 and meets
            // the first half.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic: return elastic(t, 0.3f, true);
        case Ease::OutElastic: return elastic(t, 0.3f, false);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * elastic(2 * t, 0.45f, true)
                            : 0.5f * elastic(2 * t - 1, 0.45f, false) + 0.5f;
        // The subtracted kBack wins while t is small, so the value first dips to about -0.1 near t
        // = 0.42.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the factor is raised to about 2.59 to keep the
            // dip near 0.1, as in InBack.
            const float s = kBack * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * inBounce(2 * t) : 0.5f * outBounce(2 * t - 1) + 0.5f;
        case Ease::Flash: return flash(t, FlashShape::Linear);
        case Ease::InFlash: return flash(t, FlashShape::In);
        case Ease::OutFlash: return flash(t, FlashShape::Out);
        case Ease::InOutFlash: return flash(t, FlashShape::InOut);
    }
    // Reached only for a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
