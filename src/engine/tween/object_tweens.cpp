/*
 * Builds tweens on an object's transform by wrapping each property as a getter and a setter and
 * handing the pair to Tweens. The public functions mostly choose accessors and an end value, while
 * vec, axis, turn and the small accessor factories do the wrapping. Each tween made here passes
 * through bind, which ties it to the object. The closures hold a bare pointer to the object, so
 * that tie matters: it is what stops the tween from using the pointer after the object is
 * destroyed.
 */
#include "engine/tween/object_tweens.h"

namespace engine {
namespace {

// Target and link do different jobs: the target is what a kill by object looks for, and the link
// is what ends the tween along with the object. A tween needs both to behave as the header
// promises.
TweenRef bind(TweenRef t, Object& o) {
    t.setTarget(&o).setLink(o);
    return t;
}

template <typename Get, typename Set>
TweenRef vec(Tweens& tw, Object& o, Vec3 end, float d, Get get, Set set) {
    // The closures outlive this call, so they copy the object's address and the member pointers
    // and hold no reference to a parameter.
    Object* p = &o;
    return bind(tw.to([p, get] { return (p->*get)(); }, [p, set](Vec3 v) { (p->*set)(v); }, end, d),
                o);
}

// One axis of a Vec3 property; the other two keep whatever they are when each value is set.
template <typename Get, typename Set>
TweenRef axis(Tweens& tw, Object& o, float Vec3::*axisOf, float end, float d, Get get, Set set) {
    Object* p = &o;
    return bind(tw.to([p, get, axisOf] { return (p->*get)().*axisOf; },
                      [p, get, set, axisOf](float x) {
                          // Reading the whole vector again on each set lets an x tween and a y
                          // tween run side by side on one object. A vector captured once would
                          // keep writing back the old value of the other axis and undo that
                          // tween's progress.
                          Vec3 v = (p->*get)();
                          v.*axisOf = x;
                          (p->*set)(v);
                      },
                      end, d),
                o);
}

// A turn of a rotation value (degrees about z, or about x, y and z) the way `mode` turns it.
template <typename V>
TweenRef turn(Tweens& tw, Object& o, std::function<V()> get, std::function<void(V)> set, V degrees,
              float d, RotateMode mode) {
    switch (mode) {
        case RotateMode::Fast:
            // Takes the short way: going to 10 from 340 turns forward by 30, not back by 330.
            return bind(tw.toAngle(std::move(get), std::move(set), degrees, d), o);
        case RotateMode::FastBeyond360:
            // Takes the difference as it is, so going to 720 from 0 makes two full turns.
            return bind(tw.to(std::move(get), std::move(set), degrees, d), o);
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The value is an amount to add: 90 with a current angle of 30 ends at 120. Both add
            // modes act alike here.
            return bind(tw.to(std::move(get), std::move(set), degrees, d).setRelative(), o);
    }
    // Reached only for a mode outside the enumerators: no tween is made and the handle is a
    // default one.
    return {};
}

TweenRef rotate(Tweens& tw, Object& o, float degrees, float d, RotateMode mode, bool world) {
    Object* p = &o;
    // Two lambdas have two different types, so both arms are wrapped in std::function to give the
    // conditional a single type.
    std::function<float()> get = world ? std::function<float()>([p] { return p->eulerZ(); })
                                       : std::function<float()>([p] { return p->localEulerZ(); });
    std::function<void(float)> set =
        world ? std::function<void(float)>([p](float z) { p->setEulerZ(z); })
              : std::function<void(float)>([p](float z) { p->setLocalEulerZ(z); });
    return turn(tw, o, std::move(get), std::move(set), degrees, d, mode);
}

TweenRef rotate3(Tweens& tw, Object& o, Vec3 degrees, float d, RotateMode mode) {
    Object* p = &o;
    // V cannot be deduced from lambdas, so it is named here; they then convert to the
    // std::function parameters.
    return turn<Vec3>(
        tw, o, [p] { return p->localEulerAngles(); }, [p](Vec3 v) { p->setLocalEulerAngles(v); },
        degrees, d, mode);
}

// This factory and those below supply the Vec3 accessors that shakes and punches take. Each
// captures only the pointer, so the result can be stored in the tween.
std::function<Vec3()> localPositionOf(Object* p) {
    return [p] { return p->localPosition(); };
}
std::function<void(Vec3)> setLocalPositionOf(Object* p) {
    return [p](Vec3 v) { p->setLocalPosition(v); };
}
std::function<Vec3()> localScaleOf(Object* p) {
    return [p] { return p->localScale(); };
}
std::function<void(Vec3)> setLocalScaleOf(Object* p) {
    return [p](Vec3 v) { p->setLocalScale(v); };
}
std::function<Vec3()> eulerOf(Object* p) {
    // The angle travels in z with x and y at 0, which lets a turn about one axis use the Vec3
    // shake and punch.
    return [p] { return Vec3{0, 0, p->localEulerZ()}; };
}
std::function<void(Vec3)> setEulerOf(Object* p) {
    // Only z is written back; x and y of the value are dropped, so the object's other angles are
    // not set from them.
    return [p](Vec3 v) { p->setLocalEulerZ(v.z); };
}

}  // namespace

TweenRef tweenLocalMove(Tweens& tw, Object& o, Vec3 end, float d) {
    return vec(tw, o, end, d, &Object::localPosition, &Object::setLocalPosition);
}
TweenRef tweenLocalMoveX(Tweens& tw, Object& o, float x, float d) {
    return axis(tw, o, &Vec3::x, x, d, &Object::localPosition, &Object::setLocalPosition);
}
TweenRef tweenLocalMoveY(Tweens& tw, Object& o, float y, float d) {
    return axis(tw, o, &Vec3::y, y, d, &Object::localPosition, &Object::setLocalPosition);
}
TweenRef tweenLocalMoveZ(Tweens& tw, Object& o, float z, float d) {
    return axis(tw, o, &Vec3::z, z, d, &Object::localPosition, &Object::setLocalPosition);
}
TweenRef tweenMove(Tweens& tw, Object& o, Vec3 end, float d) {
    return vec(tw, o, end, d, &Object::position, &Object::setPosition);
}
TweenRef tweenMoveX(Tweens& tw, Object& o, float x, float d) {
    // World y and z are read afresh on each step, so they follow whatever else moves the object
    // meanwhile.
    return axis(tw, o, &Vec3::x, x, d, &Object::position, &Object::setPosition);
}
TweenRef tweenMoveY(Tweens& tw, Object& o, float y, float d) {
    return axis(tw, o, &Vec3::y, y, d, &Object::position, &Object::setPosition);
}
TweenRef tweenMoveZ(Tweens& tw, Object& o, float z, float d) {
    return axis(tw, o, &Vec3::z, z, d, &Object::position, &Object::setPosition);
}

TweenRef tweenScale(Tweens& tw, Object& o, Vec3 end, float d) {
    return vec(tw, o, end, d, &Object::localScale, &Object::setLocalScale);
}
TweenRef tweenScale(Tweens& tw, Object& o, float uniform, float d) {
    // A uniform scale includes z: 2 becomes {2, 2, 2}.
    return tweenScale(tw, o, Vec3{uniform, uniform, uniform}, d);
}
TweenRef tweenScaleX(Tweens& tw, Object& o, float x, float d) {
    return axis(tw, o, &Vec3::x, x, d, &Object::localScale, &Object::setLocalScale);
}
TweenRef tweenScaleY(Tweens& tw, Object& o, float y, float d) {
    return axis(tw, o, &Vec3::y, y, d, &Object::localScale, &Object::setLocalScale);
}
TweenRef tweenScaleZ(Tweens& tw, Object& o, float z, float d) {
    return axis(tw, o, &Vec3::z, z, d, &Object::localScale, &Object::setLocalScale);
}

TweenRef tweenLocalRotate(Tweens& tw, Object& o, float degrees, float d, RotateMode mode) {
    return rotate(tw, o, degrees, d, mode, false);
}
TweenRef tweenRotate(Tweens& tw, Object& o, float degrees, float d, RotateMode mode) {
    return rotate(tw, o, degrees, d, mode, true);
}
TweenRef tweenLocalRotate(Tweens& tw, Object& o, Vec3 degrees, float d, RotateMode mode) {
    // The form with three angles exists for the local rotation only, since rotate3 has no world
    // accessors.
    return rotate3(tw, o, degrees, d, mode);
}

TweenRef shakePosition(Tweens& tw, Object& o, float d, float strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut) {
    // A strength of 5 becomes {5, 5, 0}, so z gets no offset from the shake.
    return shakePosition(tw, o, d, Vec3{strength, strength, 0}, vibrato, randomness, snapping,
                         fadeOut);
}
TweenRef shakePosition(Tweens& tw, Object& o, float d, Vec3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    // The swings are offsets from the local position found when the shake starts, and the last one
    // is zero, so the object settles back where it was.
    return bind(tw.shake(localPositionOf(&o), setLocalPositionOf(&o), d, strength, vibrato,
                         randomness, fadeOut)
                    .setSnapping(snapping),
                o);
}
TweenRef shakeScale(Tweens& tw, Object& o, float d, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // buildShake drives x and z with the same cosine and y with the sine, so with equal strengths
    // x and z grow and shrink together while y differs.
    return bind(tw.shake(localScaleOf(&o), setLocalScaleOf(&o), d,
                         Vec3{strength, strength, strength}, vibrato, randomness, fadeOut),
                o);
}
TweenRef shakeRotation(Tweens& tw, Object& o, float d, float degrees, int vibrato, float randomness,
                       bool fadeOut) {
    // With only z set, each swing is degrees times the cosine of the swing's angle, so degrees is
    // the limit of a swing and not its usual size.
    return bind(
        tw.shake(eulerOf(&o), setEulerOf(&o), d, Vec3{0, 0, degrees}, vibrato, randomness, fadeOut),
        o);
}

TweenRef punchPosition(Tweens& tw, Object& o, Vec3 punch, float d, int vibrato, float elasticity,
                       bool snapping) {
    // The first swing reaches the full punch; the later ones alternate sides and weaken until the
    // object is back at its starting position.
    return bind(tw.punch(localPositionOf(&o), setLocalPositionOf(&o), punch, d, vibrato, elasticity)
                    .setSnapping(snapping),
                o);
}
TweenRef punchScale(Tweens& tw, Object& o, Vec3 punch, float d, int vibrato, float elasticity) {
    return bind(tw.punch(localScaleOf(&o), setLocalScaleOf(&o), punch, d, vibrato, elasticity), o);
}
TweenRef punchRotation(Tweens& tw, Object& o, float degrees, float d, int vibrato,
                       float elasticity) {
    // The sign of degrees picks the side of the first swing: 30 turns to +30 first and then swings
    // past the start to the negative side, as far as elasticity lets it.
    return bind(tw.punch(eulerOf(&o), setEulerOf(&o), Vec3{0, 0, degrees}, d, vibrato, elasticity),
                o);
}

}  // namespace engine
