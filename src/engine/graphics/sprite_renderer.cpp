/*
 * Draws one picture about its pivot, as a nine-slice if a size is set and plainly otherwise.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace nivalune {

SpriteRenderer::SpriteRenderer(Sprite shown, int drawOrder) : sprite(shown) {
  order = drawOrder;
  reportsVisibility_ = true;
}

void SpriteRenderer::Draw(Painter& painter, const Affine&) {
  // The mirror acts before the object's own transform, so the picture flips about its pivot.
  if (flipX || flipY) painter.SetTransform(painter.transform() * Mirror());
  const Paint paint{color, flat, additive};
  if (size) {
    painter.DrawNineSlice(sprite, Area(), 1 / kPixelsPerUnit, paint);
  } else {
    painter.DrawSprite(sprite, Area(), paint);
  }
}

}  // namespace nivalune
