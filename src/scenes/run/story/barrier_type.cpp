#include "engine/physics/collider.h"
#include "runner/tags.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"

namespace nivalune {
namespace {

// It stops her as ground does. Its children are four panes of light, one above the other.
void BuildBarrier(LevelBuild& level, const MapObject& entry) {
  constexpr int kPanes = 4;
  const Vec2 size = entry.Area().Size();
  Object& barrier = level.Place(entry, "Barrier", entry.Centre());
  barrier.tag = kTagPlatform;
  barrier.layer = kGroundLayer;
  barrier.Add<Collider>(Shape::Box(size));
  for (int i = 0; i < kPanes; ++i) {
    Object& pane = barrier.AddChild("Pane", {0, size.y * ((i + 0.5f) / kPanes - 0.5f)});
    Animate(pane, "Story/barrier", 10, kOrderGround + 1);
    pane.Need<SpriteRenderer>().size = Vec2{size.x, size.y / kPanes};
  }
}

}  // namespace

std::span<const ObjectType> StoryTypes() {
  static constexpr ObjectType kTypes[] = {{"barrier", BuildBarrier}};
  return kTypes;
}

}  // namespace nivalune
