/*
 * Small value types for positions, boxes and colours, with no shared state between them. The
 * arithmetic returns new values; only the compound operators of Vec2 change their left side.
 * Equality in Vec2 and Color compares floats exactly, so two results that differ by rounding are
 * not equal.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace rw {
// Pi as a float, for angles in art and easing.
inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: from x 0 to x 10, a t of 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // x,y = lower-left corner in world/canvas units (y up)
    // The edges count as inside, so a 10 by 10 box at the origin contains (10, 10).
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Strict comparisons: boxes spanning x 0 to 10 and x 10 to 20 only touch, fail at 10 < 10 and
    // do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Divides without clamping: 255 becomes 1, a larger input ends above 1.
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

} // namespace rw
