#pragma once

#include <vector>

#include "engine/graphics/scrolling_texture.h"

namespace nivalune {

// One layer of a backdrop. Its camera zooms in as the runner climbs; enlarged, the pictures would
// blur, so the layer keeps its size on the screen and sinks instead.
class BackdropLayer : public ScrollingTexture {
 public:
  // `sinking` is units on the screen for each unit climbed. At 0 the layer is sky, and fills it.
  // The picture comes in upright strips, so that only those in sight are held in memory.
  BackdropLayer(std::vector<Sprite> strips, float sinking, int drawOrder);

  std::optional<Rect> LocalBounds() const override { return std::nullopt; }
  void Draw(Painter& painter, const Affine& view) override;

 private:
  void DrawStrips(Painter& painter) const;

  std::vector<Sprite> strips_;
  float sinking_;
};

// A theme's own band of landscape along the bottom of the view, in front of the backdrop.
class HorizonLook : public Drawable {
 public:
  // It stands whole while the view's lower edge is no higher than `height`.
  HorizonLook(Sprite picture, float height, Color color);

  void Draw(Painter& painter, const Affine& view) override;

 private:
  Sprite picture_;
  float height_;
  Color color_;
};

}  // namespace nivalune
