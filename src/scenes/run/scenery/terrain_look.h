#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "scenes/run/scenery/ground_dressing.h"
#include "scenes/run/scenery/wall_dressing.h"

namespace nivalune {

// Draws ground and walls. It works out their dressing when it is first seen, so a game that is
// only simulated never pays for it.
class TerrainLook : public Drawable {
 public:
  TerrainLook();

  // Of the ground; walls keep their colour.
  Color tint = kWhite;

  // A theme that comes later is drawn over one that came earlier.
  void AddGround(const std::string& theme, const Rect& rect);
  void AddWall(const Rect& rect);

  std::optional<Rect> LocalBounds() const override { return bounds_; }
  void Draw(Painter& painter, const Affine& view) override;

 private:
  struct Ground {
    std::string theme;
    std::vector<Rect> rects;
  };

  void Include(const Rect& rect);
  void Dress();

  std::vector<Ground> grounds_;
  std::vector<Rect> walls_;
  std::vector<Rect> solids_;
  std::optional<Rect> bounds_;
  std::vector<GroundDressing> groundDressings_;
  std::optional<WallDressing> wallDressing_;
};

}  // namespace nivalune
