#pragma once
// A Tweens and a few plain values to tween, with helpers to run frames and record callbacks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"

namespace tweentest {

struct TweenFixture : ::testing::Test {
    engine::Tweens tweens;
    float value = 0;
    engine::Vec3 vec{};
    std::vector<std::string> calls;

    engine::TweenRef tweenValue(float end, float duration) {
        return tweens.to([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::TweenRef tweenVec(engine::Vec3 end, float duration) {
        return tweens.to([this] { return vec; }, [this](engine::Vec3 v) { vec = v; }, end,
                         duration);
    }
    // A callback that records its name.
    std::function<void()> note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) tweens.update(dt);
    }
};

}  // namespace tweentest
