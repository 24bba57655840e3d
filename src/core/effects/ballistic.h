#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Flight under gravity for decoration that touches nothing. It stays out of the physics world, so
// it can never change how a level plays.
class Ballistic : public Behaviour {
 public:
  float mass = 1;
  float gravityScale = 1;
  // The share of its speed and spin that it loses in a second.
  float drag = 0;
  Vec2 velocity;
  float spin = 0;  // Degrees a second.

  // Each acts as it would on a body over one physics step.
  void PushUpwards(float force);  // Along the object's own up.
  void Twist(float torque);

  void OnFrame() override;
};

}  // namespace nivalune
