#pragma once

#include "engine/physics/body.h"
#include "scenes/run/level_loader.h"

// What the builders of enemies, boxes and platforms share.

namespace nivalune {

// Cut corners, so that things slide on and off without catching.
inline constexpr float kChamfer = 0.02f;
// The friction of whatever must hold on to a key or a stack of boxes.
inline constexpr float kGrip = 30;

// With the property "wake", the object is not there until the runner is that near.
void WakeWhenNear(LevelBuild& level, const MapObject& entry, Object& object);
// Gives it weight. With the property "drop" it hangs in the air until the runner is that near.
Body& LetFall(const MapObject& entry, Object& object);

}  // namespace nivalune
