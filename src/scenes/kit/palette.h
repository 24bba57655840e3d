#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace nivalune {

// The colours that buttons, ribbons and bars come in.
enum class Hue { kGold, kRed, kPink, kBlue, kGreen, kTeal, kViolet, kNavy, kOrange, kCream, kGrey };

// The four values of one hue, as the pictures use them. Outlines take `line`.
struct Ramp {
  constexpr Ramp(std::string_view name, uint32_t light, uint32_t base, uint32_t shade,
                 uint32_t line)
      : name(name),
        light(Color::Hex(light)),
        base(Color::Hex(base)),
        shade(Color::Hex(shade)),
        line(Color::Hex(line)) {}

  std::string_view name;  // as in the pictures' names
  Color light, base, shade, line;
};

inline constexpr Ramp kRamps[] = {
    {"Gold", 0xFFF3A6, 0xFFD23C, 0xF59E1B, 0x8A4513},
    {"Red", 0xFF9D94, 0xFF5560, 0xD62F55, 0x751A3F},
    {"Pink", 0xFFC9E0, 0xFF84B7, 0xE5569C, 0x842561},
    {"Blue", 0xA8E6FF, 0x3FB0FF, 0x2A7BE4, 0x1C3585},
    {"Green", 0xC8F76E, 0x7DDB48, 0x3FAE4C, 0x1D5C3C},
    {"Teal", 0xB0F7E4, 0x45D6BD, 0x22A5A8, 0x145563},
    {"Violet", 0xC5ADFF, 0x8D6BF0, 0x6546C9, 0x35204F},
    {"Navy", 0x6A70C4, 0x454596, 0x30306F, 0x1E1A48},
    {"Orange", 0xFFD28A, 0xFF9F3D, 0xEC6F2D, 0x7D3020},
    {"Cream", 0xFFFFFF, 0xFFF7E8, 0xF1DCC6, 0x7A4A4F},
    {"Grey", 0xE9EAF4, 0xB9BBD0, 0x8C8EAB, 0x4A4866},
};

constexpr const Ramp& RampOf(Hue hue) { return kRamps[static_cast<int>(hue)]; }

inline constexpr Color kInk = Color::Hex(0x35204F);
inline constexpr Color kDusk = Color::Hex(0x3B2782);
inline constexpr Color kCream = RampOf(Hue::kCream).base;
inline constexpr Color kSunGold = RampOf(Hue::kGold).base;

}  // namespace nivalune
