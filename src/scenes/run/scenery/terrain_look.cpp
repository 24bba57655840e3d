/*
 * Sorts ground rectangles by theme, gathers walls beside them, and draws both through dressings
 * that the first Draw builds. Rectangles have to be added before that first Draw, because the
 * dressings are never rebuilt.
 */
#include "scenes/run/scenery/terrain_look.h"

#include <algorithm>

#include "scenes/run/draw_order.h"

namespace nivalune {

TerrainLook::TerrainLook() { order = kOrderGround; }

void TerrainLook::AddGround(const std::string& theme, const Rect& rect) {
  auto ground = std::ranges::find(grounds_, theme, &Ground::theme);
  if (ground == grounds_.end()) ground = grounds_.insert(ground, {theme, {}});
  ground->rects.push_back(rect);
  Include(rect);
}

void TerrainLook::AddWall(const Rect& rect) {
  walls_.push_back(rect);
  Include(rect);
}

void TerrainLook::Include(const Rect& rect) {
  // With room for what grows on it.
  bounds_ = bounds_.value_or(rect).Joined(rect.Grown(1));
  // Walls go in as well as ground, since a wall block's arrow depends on whatever terrain stands
  // beside it.
  solids_.push_back(rect);
}

void TerrainLook::Dress() {
  for (const Ground& ground : grounds_) {
    groundDressings_.emplace_back(Theme(ground.theme), ground.rects);
  }
  // Made even without any walls, because its presence tells Draw that the dressing is done.
  wallDressing_.emplace(walls_, solids_);
}

void TerrainLook::Draw(Painter& painter, const Affine&) {
  if (!wallDressing_) Dress();
  painter.tint = tint;
  for (const GroundDressing& ground : groundDressings_) ground.DrawGrowth(painter);
  for (const GroundDressing& ground : groundDressings_) ground.DrawGround(painter);
  painter.tint = kWhite;
  wallDressing_->Draw(painter);
}

}  // namespace nivalune
