#pragma once

#include <span>
#include <vector>

#include "engine/graphics/painter.h"

namespace nivalune {

// The look of turning walls, the same in every theme: dark blocks, with an arrow on each one that
// a runner can meet.
class WallDressing {
 public:
  // `solids` is all the terrain, the walls included.
  WallDressing(std::span<const Rect> walls, std::span<const Rect> solids);

  void Draw(Painter& painter) const;

 private:
  struct Block {
    Rect rect;
    // Where the arrow points: -1, 1, or 0 for none.
    float arrow;
  };

  Sprite block_ = FindSprite("Scenery/wall/block");
  Sprite arrow_ = FindSprite("Scenery/wall/arrow");
  std::vector<Block> blocks_;
};

}  // namespace nivalune
