#pragma once
// Shared pieces of the 3D builders: the frame of an axis between two points (used by the pipe
// primitive, the leaning bars and the tubes), fixed tables of ring angles, and bounds-safe reads
// of record arrays.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "geometry/vector.h"
#include "platform/bounded_array.h"

namespace plenova::view3d::models {

using geometry::Vec2;
using geometry::Vec3;

// The frame of the axis P1→P2: a = (P2 − P1)/L, h = √(ax² + ay²); c2 = (−ay/h, ax/h, 0) (for a
// vertical axis (0, 1, 0)) and c3 = (−az·c2.y, az·c2.x, h). A point with local coordinates
// (u, v, w) lies at P1 + u·a + v·c2 + w·c3; for a vertical axis pointing up c2 is +Y and c3 −X.
struct AxisFrame {
    Vec3 origin;
    Vec3 a;
    Vec3 c2;
    Vec3 c3;
    float length = 0;

    Vec3 at(float u, float v, float w) const { return origin + u * a + v * c2 + w * c3; }
    Vec3 direction(float u, float v, float w) const { return u * a + v * c2 + w * c3; }
};

// False, with the frame untouched, when L is not greater than 0. Inline: every pipe and tube
// piece makes one.
inline bool MakeAxisFrame(const Vec3& p1, const Vec3& p2, AxisFrame& frame) {
    const Vec3 d = p2 - p1;
    const float length = geometry::Length(d);
    if (!(length > 0.0f)) return false;
    AxisFrame f;
    f.origin = p1;
    f.length = length;
    f.a = d / length;
    const float h = std::sqrt(f.a.x * f.a.x + f.a.y * f.a.y);
    float s = 0.0f, v = 1.0f;
    if (h != 0.0f) {
        s = -f.a.y / h;
        v = f.a.x / h;
    }
    f.c2 = {s, v, 0.0f};
    f.c3 = {-f.a.z * v, f.a.z * s, h};
    frame = f;
    return true;
}

// cos and sin of θi = s·i, i = 1..n (element i − 1), s = 6.283186 / n rounded to a 32-bit float
// and θi computed in 32-bit floats, as the ring builders take their angles. The common side
// counts come from fixed tables computed once; others are computed on the spot.
struct RingAngles {
    std::span<const float> cos;
    std::span<const float> sin;
};
// n must be at least 1. `scratch` holds the values for side counts without a table.
RingAngles SingleStepRing(int n, std::vector<float>& scratch);

// cos and sin of i·s, i = 1..n, with s = 6.2831852 / n in double precision (the tube rings).
RingAngles DoubleStepRing(int n, std::vector<float>& scratch);

// cos and sin of 0.1745329·i (10° steps), i = 1..36, in 32-bit floats (the pipe end rings).
RingAngles TenDegreeRing();

// Four floats worked on at once (GCC and Clang vector extension); scalar operands are spread
// over the four lanes. The ring builders fill mesh vertices with it four floats at a time.
typedef float Lanes4 __attribute__((vector_size(16)));

// Outlines of up to this many points (a round figure has 72) are worked on in storage on the
// stack; longer ones go to the heap.
inline constexpr std::size_t kInlinePoints = 128;

// Fixed storage for a builder's ring or strip whose elements stay unset until written: a
// std::array of vectors would be zero-filled on every call of the hot primitives.
template <class T, std::size_t N>
struct ScratchArray {
    static_assert(std::is_trivially_destructible_v<T>);
    union {
        T items[N];
    };
    ScratchArray() {}
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
    T* data() { return items; }
};

// Storage for n elements left unset until written: on the stack up to N, on the heap beyond.
// (Unlike a SmallVector it leaves its inline storage untouched when made, so that a large one
// costs nothing until used.)
template <class T, std::size_t N>
class ScratchBuffer {
  public:
    explicit ScratchBuffer(std::size_t n) : size_(n) {
        if (n > N) heap_.resize(n);
    }
    T* data() { return size_ > N ? heap_.data() : fixed_.data(); }
    const T* data() const { return size_ > N ? heap_.data() : fixed_.items; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    std::size_t size() const { return size_; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    operator std::span<const T>() const { return {data(), size_}; }
    operator std::span<T>() { return {data(), size_}; }

  private:
    ScratchArray<T, N> fixed_;
    std::vector<T> heap_;
    std::size_t size_;
};

// Element i of a record array, or 0 when the array does not hold it.
inline float At(const platform::BoundedArray<float>& a, int32_t i) {
    return a.contains(i) ? a(i) : 0.0f;
}

}  // namespace plenova::view3d::models
