#pragma once

#include <span>
#include <vector>

#include "engine/graphics/painter.h"
#include "scenes/run/scenery/theme.h"

namespace nivalune {

// Covers `area` with a theme's fill or back wall, on one grid for the whole level.
void DrawFill(Painter& painter, Sprite fill, const Rect& area);

// The look of a union of rectangles in one theme. The same rectangles always look the same.
class GroundDressing {
 public:
  GroundDressing(const Theme& theme, std::span<const Rect> rects);

  // What grows out of the ground. It goes first, so that all ground covers its roots.
  void DrawGrowth(Painter& painter) const;
  void DrawGround(Painter& painter) const;

 private:
  struct Cut {
    Rect source;
    Rect rect;
  };
  struct Placed {
    DecorPiece piece;
    Vec2 at;
  };

  void AddCorner(Vec2 corner, Vec2 inwards);
  void AddEdge(Vec2 from, Vec2 to, bool roundFrom, bool roundTo);
  void AddTrim(float left, float right, float y);
  void AddGrowth(const std::vector<DecorPiece>& pieces, float left, float right, float y,
                 float spacing);
  void AddSpecks(const std::vector<DecorPiece>& pieces, std::span<const Rect> rects);
  static void Draw(Painter& painter, const std::vector<Placed>& pieces);
  static void Draw(Painter& painter, Sprite sprite, const std::vector<Cut>& cuts);

  Theme theme_;
  std::vector<Rect> fill_;
  std::vector<Cut> frame_;
  std::vector<Cut> trim_;
  std::vector<Placed> specks_;
  std::vector<Placed> growth_;
};

}  // namespace nivalune
