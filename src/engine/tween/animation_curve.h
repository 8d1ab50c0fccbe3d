#pragma once
// A keyframe curve, the alternative to an ease that scene data gives some tweens: cubic Hermite
// pieces between keys, each key with its own incoming and outgoing slope.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Outside the keys the curve holds the first or last value; no keys read as 0.
    float evaluate(float time) const;
    // The time of the last key: a tween plays the curve from 0 to here over its duration.
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
