#pragma once

#include "engine/math/vec2.h"

// Where things stand in the hub, in canvas pixels.

namespace nivalune {

// How far down the screen is covered: by the top bar, the open bag, and the help below it.
inline constexpr float kBelowTopBar = 94;
inline constexpr float kBelowBag = 348;
inline constexpr float kBelowHelp = 560;

inline constexpr int kGridColumns = 3;
inline constexpr Vec2 kSlotPitch{232, 264};
// The room for the heading, and for the last row to clear the buttons at the screen's foot.
inline constexpr float kGridHead = 162;
inline constexpr float kGridFoot = 210;

// From the middle of the grid's top edge.
constexpr Vec2 SlotPosition(int girlID) {
  const int column = (girlID - 1) % kGridColumns;
  const int row = (girlID - 1) / kGridColumns;
  return {(column - 1) * kSlotPitch.x, -kGridHead - (row + 0.5f) * kSlotPitch.y};
}

}  // namespace nivalune
