/*
 * Cuts walls into blocks of about one unit and settles once, in the constructor, which way each
 * block's arrow points. Draw then skips blocks out of view and fits the pictures to the rest.
 */
#include "scenes/run/scenery/wall_dressing.h"

#include <algorithm>

namespace nivalune {
namespace {

// The picture's outline lies just outside the block.
constexpr float kOutline = 2 / kPixelsPerUnit;

// A wall 2.6 long gets 3 blocks of about 0.87. One of 0.4 rounds to 0 and still gets one, as the
// length is divided by this count.
int BlocksAlong(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

}  // namespace

WallDressing::WallDressing(std::span<const Rect> walls, std::span<const Rect> solids) {
  const auto open = [&](float x, const Rect& block) {
    // Probes at four fifths of the block's height, so that low ground at its foot does not close
    // the side.
    const Vec2 beside{x, Lerp(block.min.y, block.max.y, 0.8f)};
    return std::ranges::none_of(solids, [&](const Rect& solid) { return solid.Contains(beside); });
  };
  for (const Rect& wall : walls) {
    const int columns = BlocksAlong(wall.Width());
    const int rows = BlocksAlong(wall.Height());
    const Vec2 size{wall.Width() / columns, wall.Height() / rows};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Rect rect = Rect{{}, size}.Moved(wall.min + Vec2{column * size.x, row * size.y});
        const bool left = open(rect.min.x - 0.1f, rect);
        const bool right = open(rect.max.x + 0.1f, rect);
        // Open on both sides, it most likely turns her back towards the rest of the level.
        const auto further = [&](const Rect& solid) { return solid.min.x < rect.min.x - 1; };
        const bool leftwards = left && (!right || std::ranges::any_of(solids, further));
        // Closed on both sides gives 0. Open on both gives -1 if some terrain starts more than 1
        // further left, otherwise 1.
        blocks_.push_back({rect, leftwards ? -1.f : right ? 1.f : 0.f});
      }
    }
  }
}

void WallDressing::Draw(Painter& painter) const {
  const Affine outer = painter.transform();
  for (const auto& [rect, arrow] : blocks_) {
    if (!painter.Sees(rect.Grown(kOutline))) continue;
    const float size = std::min({1.f, rect.Width(), rect.Height()});
    painter.DrawNineSlice(block_, rect.Grown(kOutline), size / kPixelsPerUnit);
    if (arrow == 0) continue;
    // The picture itself points left, so an arrow of 1 mirrors it through a negative x scale.
    painter.SetTransform(outer * Affine{{-arrow * size, 0}, {0, size}, rect.Centre()});
    painter.DrawSprite(arrow_, arrow_.AroundPivot(arrow_.WorldSize()));
    painter.SetTransform(outer);
  }
}

}  // namespace nivalune
