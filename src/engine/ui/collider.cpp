/*
 * Hit-tests by opposite routes: the box takes the world point into local space, the circle takes
 * its centre and radius out to world space.
 */
#include "engine/ui/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

bool BoxCollider::containsWorldPoint(Vec3 world) const {
    const Object& o = object();
    // The object's own z replaces the point's, so the point's depth has no effect.
    Vec3 local = o.inverseTransformPoint({world.x, world.y, o.position().z});
    return std::abs(local.x - offset().x) <= size_.x / 2 &&
           std::abs(local.y - offset().y) <= size_.y / 2;
}

bool CircleCollider::containsWorldPoint(Vec3 world) const {
    const Object& o = object();
    Vec3 centre = o.transformPoint(Vec3{offset().x, offset().y});
    Vec3 s = o.lossyScale();
    // Scale (2, -3) turns a radius of 0.5 into 1.5.
    float r = radius_ * std::max(std::abs(s.x), std::abs(s.y));
    return (world.xy() - centre.xy()).length() <= r;
}

}  // namespace engine
