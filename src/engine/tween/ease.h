#pragma once
// Easing curves of tweens: the Penner set and the flash family, as progress over [0, 1].

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at time t of [0, 1]: exactly 0 at 0 and 1 at 1. Elastic and Back overshoot in between;
// the flash family swings to the end and back (1.70158 swings, as other engines' defaults do).
float easeProgress(Ease ease, float t);

}  // namespace engine
