#include "scenes/run/scenery/distance_looks.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/scenery/tiling.h"
#include "world/view_metrics.h"

namespace nivalune {

BackdropLayer::BackdropLayer(Sprite picture, float sinking, int drawOrder)
    : ScrollingTexture(picture, picture.WorldSize().Scaled({3, 1}), drawOrder), sinking_(sinking) {}

void BackdropLayer::Draw(Painter& painter, const Affine& view) {
  const Rect seen = painter.View();
  const float zoom = seen.Height() / (2 * kViewSize);
  Vec2 centre = seen.Centre();
  if (sinking_ > 0) {
    const float climbed = (1 - zoom) * kViewSize * kClimbPerBackdropSize;
    const float drop = std::max(0.f, climbed) * sinking_ - std::min(0.f, object().position.y);
    centre.y = seen.min.y + (size.y / 2 - drop) * zoom;
  }
  painter.SetTransform(painter.transform() * Affine{{zoom, 0}, {0, zoom}, centre});
  ScrollingTexture::Draw(painter, view);
}

HorizonLook::HorizonLook(Sprite picture, float height, Color color)
    : picture_(picture), height_(height), color_(color) {
  order = kOrderHorizon;
}

void HorizonLook::Draw(Painter& painter, const Affine&) {
  // How fast it passes, against the ground.
  constexpr Vec2 kParallax{0.3f, 0.2f};
  const Rect seen = painter.View();
  const float bottom = seen.min.y - std::max(0.f, seen.min.y - height_) * kParallax.y;
  const Rect tile =
      Rect{{}, picture_.WorldSize()}.Moved({seen.Centre().x * (1 - kParallax.x), bottom});
  DrawRepeated(painter, picture_, WholeOf(picture_),
               {{seen.min.x, tile.min.y}, {seen.max.x, tile.max.y}}, tile, color_);
}

}  // namespace nivalune
