/*
 * Lays parts of pictures over rectangles and leans whole pictures in the wind. DrawRepeated walks
 * the grid cells in view and hands each clipped piece to DrawCut, which turns pixels into texture
 * coordinates.
 */
#include "scenes/run/scenery/tiling.h"

#include <algorithm>

#include "engine/engine.h"

namespace nivalune {
namespace {

// Where `part` of `from` lies when `from` is laid over `to`.
Rect Carried(const Rect& part, const Rect& from, const Rect& to) {
  // `from` needs a width and a height, as both divide. Part 2 to 4 of 0 to 8, laid over 10 to 14,
  // becomes 11 to 12.
  const Vec2 ratio{to.Width() / from.Width(), to.Height() / from.Height()};
  return {to.min + (part.min - from.min).Scaled(ratio),
          to.min + (part.max - from.min).Scaled(ratio)};
}

}  // namespace

void DrawCut(Painter& painter, Sprite sprite, const Rect& source, const Rect& rect, Color color) {
  if (!sprite || rect.Empty()) return;
  // Neighbours are given the very same edge, so that no crack can open between them.
  const Quad quad{rect, Carried(source, WholeOf(sprite), sprite->uv).Clipped(sprite->uv), color};
  painter.DrawQuads(sprite->texture, {&quad, 1});
}

void DrawRepeated(Painter& painter, Sprite sprite, const Rect& source, const Rect& area,
                  const Rect& tile, Color color) {
  const Rect seen = area.Clipped(painter.View().Grown(1));
  if (seen.Empty()) return;
  const Vec2 size = tile.Size();
  const auto corner = [&](int column, int row) {
    return tile.min + Vec2{column * size.x, row * size.y};
  };
  // Rounds down, not towards zero, for areas left of the tile: from -3 with tiles of 2 starting at
  // 0, it begins at cell -2, where a plain cast would give -1 and leave a gap.
  const int firstColumn = static_cast<int>(std::floor((seen.min.x - tile.min.x) / size.x));
  const int firstRow = static_cast<int>(std::floor((seen.min.y - tile.min.y) / size.y));
  for (int row = firstRow; corner(0, row).y < seen.max.y; ++row) {
    for (int column = firstColumn; corner(column, 0).x < seen.max.x; ++column) {
      const Rect cell{corner(column, row), corner(column + 1, row + 1)};
      const Rect part = cell.Clipped(seen);
      DrawCut(painter, sprite, Carried(part, cell, source), part, color);
    }
  }
}

void DrawLeaning(Painter& painter, Sprite sprite, Vec2 at, float lean, const Paint& paint) {
  const Affine outer = painter.transform();
  // A shear about the pivot: with lean 0.1, a point 2 above it moves 0.2 sideways.
  painter.SetTransform(outer * Affine{{1, 0}, {lean, 1}, at});
  painter.DrawSprite(sprite, sprite.AroundPivot(sprite.WorldSize()), paint);
  painter.SetTransform(outer);
}

float WindLean(Vec2 at, float height) {
  constexpr float kTipTravel = 0.045f;
  constexpr double kPace = 1.9;
  const double phase = engine().clock.time() * kPace - at.x * 0.9 + at.y * 0.4;
  const double gust = std::sin(phase) + 0.3 * std::sin(phase * 2.3);
  // Dividing by the height lets tall and short plants' tips travel equally far. The floor of 0.45
  // keeps the lean of tiny ones within 0.13.
  return static_cast<float>(gust) * kTipTravel / std::max(height, 0.45f);
}

}  // namespace nivalune
