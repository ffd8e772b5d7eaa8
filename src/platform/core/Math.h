#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sf {

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// A point or a direction; y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that layouts can mix whole and real ones.
    constexpr Vec2(auto x, auto y) requires std::is_arithmetic_v<decltype(x)> && std::is_arithmetic_v<decltype(y)>
        : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// The unit vector at an angle counter-clockwise from the x axis.
    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Degrees counter-clockwise from the x axis, -180 to 180.
    float Angle() const { return Degrees(std::atan2(y, x)); }
    /// The unit vector, or zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 turn = Vec2::FromAngle(degrees);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A colour with channels from 0 to 1; white unless given.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba operator*(Rgba other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// The value a share `t` of the way; `t` is not clamped, so an easing may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Rgba Lerp(Rgba from, Rgba to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Easings of a share from 0 to 1.
constexpr float EaseIn(float t) {
    return t * t;
}
constexpr float EaseOut(float t) {
    return t * (2 - t);
}
constexpr float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
/// Overshoots by a tenth, then settles.
constexpr float EaseBack(float t) {
    return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f);
}

/// A map from one node's space into another's.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    /// This map applied after `inner`.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// The way back; a map that flattens everything sends every point back to zero.
    Affine Inverse() const;
    /// The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace sf
