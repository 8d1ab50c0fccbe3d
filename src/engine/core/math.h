#pragma once
// Small vector types in canvas units (origin at the centre, y up) and the affine map that
// turns an object's local space into its parent's.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2-D point lies on the canvas plane
    constexpr Vec2 xy() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// x' = a*x + c*y + tx, y' = b*x + d*y + ty, z' = sz*z + tz. Rotation happens only about z,
// so the plane part and the depth part stay separate.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine trs(Vec3 t, float eulerZDegrees, Vec3 s) {
        float r = eulerZDegrees * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, s.z, t.z};
    }
    // Rotated about z, then x, then y (in degrees), as a flat thing seen head-on: turning about x
    // or y foreshortens it, seen by the orthographic camera.
    static Affine trs(Vec3 t, Vec3 eulerDegrees, Vec3 s) {
        if (eulerDegrees.x == 0 && eulerDegrees.y == 0) return trs(t, eulerDegrees.z, s);
        float ca = std::cos(eulerDegrees.x * kDegToRad), sa = std::sin(eulerDegrees.x * kDegToRad);
        float cb = std::cos(eulerDegrees.y * kDegToRad), sb = std::sin(eulerDegrees.y * kDegToRad);
        float cg = std::cos(eulerDegrees.z * kDegToRad), sg = std::sin(eulerDegrees.z * kDegToRad);
        // The upper 2 x 2 of Ry * Rx * Rz: where the plane's x and y axes land on the screen.
        float r00 = cb * cg + sb * sa * sg, r01 = -cb * sg + sb * sa * cg;
        float r10 = ca * sg, r11 = ca * cg;
        return {r00 * s.x, r10 * s.x, r01 * s.y, r11 * s.y, t.x, t.y, s.z, t.z};
    }
    Vec3 apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    // this ∘ o: first o, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b,
                b * o.a + d * o.b,
                a * o.c + c * o.d,
                b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty,
                sz * o.sz,
                sz * o.tz + tz};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0 || sz == 0) return {0, 0, 0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), 1 / sz, -tz / sz};
    }
};

}  // namespace engine
