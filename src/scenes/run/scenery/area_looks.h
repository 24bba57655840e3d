#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace nivalune {

// Scenery that fills a rectangle of its object's space.
class AreaLook : public Drawable {
 public:
  std::optional<Rect> LocalBounds() const override { return area_.Grown(0.5f); }

 protected:
  AreaLook(const Rect& area, int drawOrder) : area_(area) { order = drawOrder; }

  const Rect area_;
};

// See-through water with waves along its top.
class WaterLook : public AreaLook {
 public:
  WaterLook(const Rect& area, Color color);
  void Draw(Painter& painter, const Affine& view) override;

 private:
  Color color_;
  Sprite body_ = FindSprite("Scenery/water/body");
  Sprite surface_ = FindSprite("Scenery/water/surface");
};

// Falling water with foam at its lip and its foot.
class WaterfallLook : public AreaLook {
 public:
  explicit WaterfallLook(const Rect& area);
  void Draw(Painter& painter, const Affine& view) override;

 private:
  void DrawFoam(Painter& painter, float y, float size) const;

  Sprite fall_ = FindSprite("Scenery/water/fall");
  Sprite foam_ = FindSprite("Scenery/water/foam");
};

// The far wall of a hall or a cave, which hides the backdrop.
class BackWallLook : public AreaLook {
 public:
  BackWallLook(const Rect& area, Sprite fill);
  void Draw(Painter& painter, const Affine& view) override;

 private:
  Sprite fill_;
};

}  // namespace nivalune
