#pragma once

#include "engine/math/vec2.h"

namespace nivalune {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

// The blends clamp t to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float SmoothStep(float from, float to, float t) {
  const float s = Clamp01(t);
  return s == 1 ? to : from + (to - from) * s * s * (3 - 2 * s);
}

// Goes at most `step` towards the target and lands on it exactly.
constexpr float MoveTowards(float from, float to, float step) {
  return to - from > step ? from + step : from - to > step ? from - step : to;
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Halves go to the even neighbour.
inline float RoundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

// t wrapped into 0..length.
inline float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
// Runs from 0 to length and back as t grows.
inline float PingPong(float t, float length) {
  return length - std::fabs(Repeat(t, 2 * length) - length);
}

inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace nivalune
