#pragma once
// Tweens of a scene object's transform: moves, scales, rotations about z, shakes and punches.
// Each has the object as its target (so tweens.kill(&object) stops them) and ends silently once
// the object is destroyed.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace engine {

enum class RotateMode {
    Fast,           // the short way round: to 350 from 0 turns back by 10
    FastBeyond360,  // as given: to -360 from 0 is one full turn
    WorldAxisAdd,   // adds the value to the current angle (any number of turns)
    LocalAxisAdd,   // the same for rotation about z only
};

TweenRef tweenLocalMove(Tweens& tweens, Object& object, Vec3 end, float duration);
TweenRef tweenLocalMoveX(Tweens& tweens, Object& object, float x, float duration);
TweenRef tweenLocalMoveY(Tweens& tweens, Object& object, float y, float duration);
TweenRef tweenLocalMoveZ(Tweens& tweens, Object& object, float z, float duration);
TweenRef tweenMove(Tweens& tweens, Object& object, Vec3 worldEnd, float duration);
TweenRef tweenMoveX(Tweens& tweens, Object& object, float worldX, float duration);
TweenRef tweenMoveY(Tweens& tweens, Object& object, float worldY, float duration);
TweenRef tweenMoveZ(Tweens& tweens, Object& object, float worldZ, float duration);

TweenRef tweenScale(Tweens& tweens, Object& object, Vec3 end, float duration);
TweenRef tweenScale(Tweens& tweens, Object& object, float uniform, float duration);
TweenRef tweenScaleX(Tweens& tweens, Object& object, float x, float duration);
TweenRef tweenScaleY(Tweens& tweens, Object& object, float y, float duration);
TweenRef tweenScaleZ(Tweens& tweens, Object& object, float z, float duration);

// Degrees about z, of the local or the world rotation.
TweenRef tweenLocalRotate(Tweens& tweens, Object& object, float degrees, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenRef tweenRotate(Tweens& tweens, Object& object, float degrees, float duration,
                     RotateMode mode = RotateMode::Fast);
// The local rotation about all three axes, each the way `mode` turns.
TweenRef tweenLocalRotate(Tweens& tweens, Object& object, Vec3 degrees, float duration,
                          RotateMode mode = RotateMode::Fast);

// Shakes of the local position (in x and y for a single strength), scale and z rotation; see
// Tweens::shake. Snapping rounds the positions along the way to whole units.
TweenRef shakePosition(Tweens& tweens, Object& object, float duration, float strength,
                       int vibrato = 10, float randomness = 90, bool snapping = false,
                       bool fadeOut = true);
TweenRef shakePosition(Tweens& tweens, Object& object, float duration, Vec3 strength,
                       int vibrato = 10, float randomness = 90, bool snapping = false,
                       bool fadeOut = true);
TweenRef shakeScale(Tweens& tweens, Object& object, float duration, float strength,
                    int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenRef shakeRotation(Tweens& tweens, Object& object, float duration, float degrees,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true);

// Punches of the local position, scale and z rotation; see Tweens::punch.
TweenRef punchPosition(Tweens& tweens, Object& object, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1, bool snapping = false);
TweenRef punchScale(Tweens& tweens, Object& object, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
TweenRef punchRotation(Tweens& tweens, Object& object, float degrees, float duration,
                       int vibrato = 10, float elasticity = 1);

}  // namespace engine
