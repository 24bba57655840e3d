#pragma once

#include "engine/math/rect.h"

namespace nivalune {

// Takes points from one space to another: where its two axes and its origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  constexpr bool operator==(const Affine&) const = default;

  // `inner` applies first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }

  constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

  // A space scaled to nothing has no inverse; every point then maps to zero.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Centre()),
                        {std::fabs(xAxis.x) * size.x + std::fabs(yAxis.x) * size.y,
                         std::fabs(xAxis.y) * size.x + std::fabs(yAxis.y) * size.y});
  }
};

}  // namespace nivalune
