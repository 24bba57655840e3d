#pragma once

#include <vector>

#include "engine/math/rect.h"

namespace nivalune {

// The form of a collider, in its object's own space.
struct Shape {
  enum class Kind { kPolygon, kCircle, kTerrain };

  // A chamfer cuts the corners, so that things slide on and off without catching.
  static Shape Rectangle(Rect rect, float chamfer = 0);
  static Shape Box(Vec2 size, Vec2 centre = {}, float chamfer = 0);
  static Shape Circle(float radius, Vec2 centre = {});
  // Convex, with 3 to 8 corners.
  static Shape Polygon(std::vector<Vec2> corners);
  // Rectangles merged into one surface without seams. Solid terrain is for objects with no body.
  static Shape Terrain(std::vector<Rect> rects);

  bool Contains(Vec2 point) const;

  Kind kind = Kind::kPolygon;
  Rect bounds;
  std::vector<Vec2> corners;
  std::vector<Rect> rects;
};

}  // namespace nivalune
