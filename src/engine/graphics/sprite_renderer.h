#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace nivalune {

// Shows a picture with its pivot on the object. The object's other behaviours hear when it comes
// into view and when it has left every view.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite shown = {}, int drawOrder = 0);
  explicit SpriteRenderer(std::string_view name, int drawOrder = 0)
      : SpriteRenderer(FindSprite(name), drawOrder) {}

  Sprite sprite;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;
  bool flat = false;  // Only its shape, all in `color`.
  bool additive = false;
  // In world units, in place of the picture's own size. A picture's border does not stretch.
  std::optional<Vec2> size;

  std::optional<Rect> LocalBounds() const override { return Mirror().Bounds(Area()); }
  void Draw(Painter& painter, const Affine& view) override;

 private:
  Rect Area() const { return sprite.AroundPivot(size.value_or(sprite.WorldSize())); }
  Affine Mirror() const { return {{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}, {}}; }
};

}  // namespace nivalune
