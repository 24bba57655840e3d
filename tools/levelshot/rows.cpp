#include "levelshot/rows.h"

#include <algorithm>
#include <optional>

#include "world/view_metrics.h"

namespace nivalune {
namespace {

constexpr int kMostRows = 12;
constexpr float kLargestScale = 80;
// Below for the ruler, and above for what stands on the ground.
constexpr float kRoomBelow = 1;
constexpr float kRoomAbove = 3;

Rect ViewOf(std::span<const Rect> content, float left, float right) {
  std::optional<Rect> held;
  for (const Rect& rect : content) {
    if (rect.max.x >= left && rect.min.x <= right) held = held.value_or(rect).Joined(rect);
  }
  const Rect all = held.value_or(Rect{});
  return {{left, std::floor(std::max(all.min.y, kViewFloor)) - kRoomBelow},
          {right, std::ceil(std::max(all.max.y, kViewFloor)) + kRoomAbove}};
}

}  // namespace

Rows WrapIntoRows(std::span<const Rect> content, float from, float to, int pixels) {
  Rows best;
  for (int count = 1; count <= kMostRows; ++count) {
    const float step = std::ceil((to - from) / count);
    Rows rows;
    float height = 0;
    for (float left = std::floor(from); left < to; left += step) {
      // Rows overlap, so that a jump across the cut is whole in one of them.
      height += rows.views.emplace_back(ViewOf(content, left - 1, left + step + 1)).Height();
    }
    rows.pixelsPerUnit =
        static_cast<int>(std::min({pixels / (step + 2), pixels / height, kLargestScale}));
    if (rows.pixelsPerUnit > best.pixelsPerUnit) best = rows;
  }
  return best;
}

}  // namespace nivalune
