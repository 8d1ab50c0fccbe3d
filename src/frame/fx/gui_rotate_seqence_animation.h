#pragma once
// A rotation sequence set up in the scene: steps of local rotation in three dimensions (a turn
// about x or y foreshortens the object on the screen) played in order,
// optionally looped with a pause, optionally followed by a closing turn, started on start or on
// every enable after a delay.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/rect_transform.h"

// One step: turn towards `rotateValue` (degrees about x, y and z) in `duration` seconds.
struct GUIRotate {
    engine::Vec3 rotateValue;
    float duration = 0;
    engine::RotateMode rotateMode = engine::RotateMode::Fast;
    engine::AnimationCurve curve;
    engine::Ease ease = engine::kDefaultEase;
    bool useEase = false;
};

class GUIRotateSeqenceAnimation final : public engine::Component {
    ENGINE_COMPONENT("GUIRotateSeqenceAnimation", "GUIRotateSeqenceAnimation")
public:
    std::vector<GUIRotate> allSequence;
    bool PlayOnEnable = false;
    bool finishToCompleteRotate = false;
    GUIRotate completeSequence;
    bool PlayOnStart = true;
    bool startFromZero = false;
    float delay = 0;
    bool isLoop = false;
    float interval = 0;
    // Restart loops; -1 forever.
    int loops = 0;
    engine::SequenceRef sq;
    engine::Handle<engine::RectTransform> self;

    void Play();
    // Jumps the sequence to its end and kills it; `action` runs as it is killed.
    void Stop(std::function<void()> action);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::TweenRef rotation(const GUIRotate& step);
};
