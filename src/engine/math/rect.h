/*
 * Does the corner arithmetic of upright rectangles by value, so each operation returns a new
 * result and leaves its operands alone.
 */
#pragma once

#include "engine/math/vec2.h"

namespace nivalune {

// An upright rectangle, from its bottom left to its top right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool operator==(const Rect&) const = default;

  // Points on the edge count as inside, whereas Overlaps is strict: spans 0..1 and 1..2 share the
  // point 1 but do not overlap.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr Rect Joined(const Rect& r) const { return {Least(min, r.min), Most(max, r.max)}; }
  // Rectangles that lie apart give corners in the wrong order, which Empty reports: 0..1 clipped
  // by 2..3 has min 2 and max 1.
  constexpr Rect Clipped(const Rect& r) const { return {Most(min, r.min), Least(max, r.max)}; }

 private:
  static constexpr Vec2 Least(Vec2 a, Vec2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vec2 Most(Vec2 a, Vec2 b) { return -Least(-a, -b); }
};

}  // namespace nivalune
