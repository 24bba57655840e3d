#pragma once

#include <cmath>

#include "engine/math/vec2.h"

namespace nivalune {

class Object;

// A touch of two solids, as one of them feels it. A pair touches once for each direction, so a
// floor that rises into a step gives two contacts.
struct Contact {
  Object& other;
  Vec2 point;
  // From the other object towards the one that is told.
  Vec2 normal;

  // The one that is told stands on the other.
  bool FromAbove() const { return normal.y > kSquare; }
  bool FromBelow() const { return normal.y < -kSquare; }
  // Side against side.
  bool Level() const { return std::fabs(normal.y) < kFlat; }

  static constexpr float kSquare = 0.99f;
  static constexpr float kFlat = 0.001f;
};

}  // namespace nivalune
