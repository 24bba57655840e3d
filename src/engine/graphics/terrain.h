#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace nivalune {

// Many pictures that never move against their object, under one tint: a level's ground and its
// dressing. They are drawn in the order added; rectangles are in the object's space.
class Terrain : public Drawable {
 public:
  explicit Terrain(int drawOrder = 0) { order = drawOrder; }

  Color color = kWhite;

  // Stretched over `rect`.
  void Add(Sprite sprite, const Rect& rect, Color tint = kWhite, bool flipX = false);
  // At its own size times `scale`, with its pivot at `point`.
  void Place(Sprite sprite, Vec2 point, float scale = 1, Color tint = kWhite, bool flipX = false);
  // Repeated over `rect`, on the grid of which `tile` is one cell.
  void AddTiled(Sprite sprite, const Rect& rect, const Rect& tile, Color tint = kWhite);
  void AddFill(const Rect& rect, Color fill);
  void Clear() { chunks_.clear(); }

  void Draw(Painter& painter, const Affine& view) override;

 private:
  struct Piece {
    enum class Kind { kPicture, kMirrored, kTiled, kFill };
    Kind kind;
    Sprite sprite;
    Rect rect;
    Color tint;
    Rect tile{};
  };
  // Pieces added one after another tend to be neighbours, and are culled together.
  struct Chunk {
    Rect bounds;
    std::vector<Piece> pieces;
  };

  void Append(const Piece& piece);
  void DrawPiece(Painter& painter, const Piece& piece) const;

  std::vector<Chunk> chunks_;
};

}  // namespace nivalune
