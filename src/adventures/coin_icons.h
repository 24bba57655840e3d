#pragma once

#include "engine/math/vec2.h"

// How a prize of gold is counted out in coin icons, by the chests and the battles alike.

namespace nivalune {

inline constexpr int kGoldPerCoin = 100;

// Where icon `index` stands in its container: rows of 25 from the left, each row below the last.
constexpr Vec2 CoinIconPlace(int index) {
  constexpr int kPerRow = 25;
  constexpr Vec2 kFirst{-100, 0};
  constexpr Vec2 kPitch{8, -18};
  return kFirst + Vec2{kPitch.x * (index % kPerRow), kPitch.y * (index / kPerRow)};
}

}  // namespace nivalune
