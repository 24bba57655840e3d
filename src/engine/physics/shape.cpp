/*
 * Builds the three kinds of shape as plain values and tells whether a point lies in one. Each
 * factory works out the bounds, and Contains leans on them: they turn far points away early, and
 * for a circle they alone hold its centre and radius.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace nivalune {

Shape Shape::Rectangle(Rect rect, float chamfer) {
  const auto [left, bottom] = rect.min;
  const auto [right, top] = rect.max;
  if (chamfer <= 0) return Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
  // Each corner becomes two, eight in all, which is the most a polygon may have. With a chamfer of
  // 0.1, a corner at (1, 0) becomes (0.9, 0) and (1, 0.1).
  return Polygon({{left + chamfer, bottom},
                  {right - chamfer, bottom},
                  {right, bottom + chamfer},
                  {right, top - chamfer},
                  {right - chamfer, top},
                  {left + chamfer, top},
                  {left, top - chamfer},
                  {left, bottom + chamfer}});
}

Shape Shape::Box(Vec2 size, Vec2 centre, float chamfer) {
  return Rectangle(Rect::Around(centre, size), chamfer);
}

Shape Shape::Circle(float radius, Vec2 centre) {
  return {.kind = Kind::kCircle, .bounds = Rect{centre, centre}.Grown(radius)};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  // Starts from a real corner, so that the origin does not stretch the bounds; there must be at
  // least one.
  Rect bounds{corners.front(), corners.front()};
  for (Vec2 corner : corners) bounds = bounds.Joined({corner, corner});
  return {.kind = Kind::kPolygon, .bounds = bounds, .corners = std::move(corners)};
}

Shape Shape::Terrain(std::vector<Rect> rects) {
  Rect bounds = rects.empty() ? Rect{} : rects.front();
  for (const Rect& rect : rects) bounds = bounds.Joined(rect);
  return {.kind = Kind::kTerrain, .bounds = bounds, .rects = std::move(rects)};
}

bool Shape::Contains(Vec2 point) const {
  if (!bounds.Contains(point)) return false;
  if (kind == Kind::kCircle) return Distance(point, bounds.Centre()) <= bounds.Width() / 2;
  if (kind == Kind::kTerrain) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
  }
  // Inside is on the same side of every edge, whichever way the corners wind.
  bool left = false;
  bool right = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    // Above 0 to the left of the edge. On its line it is 0 and sets neither flag, so the border
    // counts as inside.
    const float side = Dot({-edge.y, edge.x}, point - corners[i]);
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

}  // namespace nivalune
