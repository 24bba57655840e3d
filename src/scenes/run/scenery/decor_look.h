#pragma once

#include "engine/graphics/drawable.h"
#include "engine/math/color.h"
#include "scenes/run/scenery/theme.h"

namespace nivalune {

// A piece of decoration that sways in the wind and whose light flickers, if it is of that kind.
class DecorLook : public Drawable {
 public:
  DecorLook(DecorPiece piece, Color color, int drawOrder) : piece_(piece), color_(color) {
    order = drawOrder;
  }

  std::optional<Rect> LocalBounds() const override;
  void Draw(Painter& painter, const Affine& view) override;

 private:
  DecorPiece piece_;
  Color color_;
};

}  // namespace nivalune
