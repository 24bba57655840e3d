#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace nivalune {

// A piece of decoration. Its pictures' names tell how it moves: "tree.sway", "lamp.glow".
struct DecorPiece {
  Sprite picture;
  bool sways = false;
  Sprite glow;

  // Has no picture when there is no such piece.
  static DecorPiece Find(const std::string& name);
};

// The pictures that dress the ground in one part of the world.
struct Theme {
  explicit Theme(std::string_view name);

  static bool Exists(std::string_view name);
  // "Scenery/meadow/tree".
  static std::string PictureName(std::string_view theme, std::string_view piece);

  Sprite fill;
  Sprite top;
  Sprite frame;
  // Set into the ground, standing on it and hanging beneath it.
  std::vector<DecorPiece> specks;
  std::vector<DecorPiece> tufts;
  std::vector<DecorPiece> hangers;
};

}  // namespace nivalune
