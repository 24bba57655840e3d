/*
 * Supplies the pair of floats and the by-value arithmetic on it that positions, directions and
 * sizes are computed with.
 */
#pragma once

#include <cmath>

namespace nivalune {

// A point or a direction. y is up everywhere: in the world, on canvases and on the screen.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  // Compares exactly, with no tolerance, so values that reach the same place by different
  // arithmetic may count as different.
  constexpr bool operator==(const Vec2&) const = default;

  // Multiplies axis by axis: {2, 3} by {4, 5} gives {8, 15}.
  constexpr Vec2 Scaled(Vec2 v) const { return {x * v.x, y * v.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const {
    const float length = Length();
    // A zero vector stays zero, where the division would give NaN.
    return length > 0 ? *this / length : Vec2{};
  }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

}  // namespace nivalune
