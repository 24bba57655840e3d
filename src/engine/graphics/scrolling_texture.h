#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace nivalune {

// A rectangle centred on the object, filled with a repeating picture that can slide through it.
class ScrollingTexture : public Drawable {
 public:
  ScrollingTexture(Sprite repeated, Vec2 areaSize, int drawOrder = 0);

  Sprite sprite;
  Vec2 size;
  Vec2 tileSize;  // In world units; at first the picture's own size.
  Color color = kWhite;
  bool additive = false;
  // In tiles. At zero a tile starts at the bottom left; as x grows the picture moves left.
  Vec2 offset;
  // Tiles a second of game time, on top of the offset: for water and clouds that move unbidden.
  Vec2 drift;

  std::optional<Rect> LocalBounds() const override { return Rect::Around({}, size); }
  void Draw(Painter& painter, const Affine& view) override;
};

}  // namespace nivalune
