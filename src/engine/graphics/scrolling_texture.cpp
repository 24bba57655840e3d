/*
 * Fills its rectangle by sliding the tile grid under it, with the shift worked out afresh from the
 * game clock at each draw.
 */
#include "engine/graphics/scrolling_texture.h"

#include "engine/engine.h"
#include "engine/graphics/painter.h"

namespace nivalune {

ScrollingTexture::ScrollingTexture(Sprite repeated, Vec2 areaSize, int drawOrder)
    : sprite(repeated), size(areaSize), tileSize(repeated.WorldSize()) {
  order = drawOrder;
}

void ScrollingTexture::Draw(Painter& painter, const Affine&) {
  const double time = engine().clock.time();
  // Whole tiles look alike, so only the fraction is kept. Taking it in double keeps the motion
  // smooth however large the time grows.
  const Vec2 shift{static_cast<float>(std::fmod(offset.x + drift.x * time, 1)),
                   static_cast<float>(std::fmod(offset.y + drift.y * time, 1))};
  const Rect area = Rect::Around({}, size);
  const Vec2 corner = area.min - shift.Scaled(tileSize);
  painter.DrawTiled(sprite, area, {corner, corner + tileSize},
                    {.color = color, .additive = additive});
}

}  // namespace nivalune
