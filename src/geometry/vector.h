#pragma once
// 2D and 3D vector values: plan points and offsets (Vec2), model points, directions and normals
// (Vec3). The 3D builders and the GL engine compute in 32-bit floats (Vec2, Vec3); plan geometry
// that needs double precision uses Vec2d and Vec3d. Plain aggregates: {x, y} and {x, y, z}.

#include <cmath>

namespace plenova::geometry {

template <class T>
struct Vector2 {
    T x{};
    T y{};

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(T s) {
        x *= s;
        y *= s;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, T s) { return a *= s; }
    friend constexpr Vector2 operator*(T s, Vector2 a) { return a *= s; }
    friend constexpr Vector2 operator/(const Vector2& a, T s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

template <class T>
struct Vector3 {
    T x{};
    T y{};
    T z{};

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(T s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, T s) { return a *= s; }
    friend constexpr Vector3 operator*(T s, Vector3 a) { return a *= s; }
    friend constexpr Vector3 operator/(const Vector3& a, T s) {
        return {a.x / s, a.y / s, a.z / s};
    }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

using Vec2 = Vector2<float>;
using Vec2d = Vector2<double>;
using Vec3 = Vector3<float>;
using Vec3d = Vector3<double>;

template <class T>
constexpr T Dot(const Vector2<T>& a, const Vector2<T>& b) {
    return a.x * b.x + a.y * b.y;
}
template <class T>
constexpr T Dot(const Vector3<T>& a, const Vector3<T>& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The z component of the 3D cross product of two plan vectors.
template <class T>
constexpr T Cross(const Vector2<T>& a, const Vector2<T>& b) {
    return a.x * b.y - a.y * b.x;
}
template <class T>
constexpr Vector3<T> Cross(const Vector3<T>& a, const Vector3<T>& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <class T>
T Length(const Vector2<T>& a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
template <class T>
T Length(const Vector3<T>& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}
// The unit vector along a; false, with unit left untouched, when a has no length.
template <class V>
bool Normalize(const V& a, V& unit) {
    const auto length = Length(a);
    if (!(length > 0)) return false;
    unit = a / length;
    return true;
}
// The plan part of a 3D vector and a plan vector lifted to a height.
template <class T>
constexpr Vector2<T> Plan(const Vector3<T>& a) {
    return {a.x, a.y};
}
template <class T>
constexpr Vector3<T> AtHeight(const Vector2<T>& a, T z) {
    return {a.x, a.y, z};
}

}  // namespace plenova::geometry
