/*
 * Holds a colour as four floats and builds, tints and blends it channel by channel; nothing here
 * clamps, so a value outside 0..1 carries through.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace nivalune {

// Red, green, blue and straight alpha, each 0..1. White by default, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Bits above the lowest 24 are ignored and alpha is 1: 0xFF8000 gives the bytes 255, 128 and 0.
  static constexpr Color Hex(uint32_t rgb) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace nivalune
