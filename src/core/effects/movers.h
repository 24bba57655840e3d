#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Bounces its object over the hub's first slot.
class BouncingText : public Behaviour {
 public:
  float speed = 50;

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec2 basePoint_;  // In screen pixels.
};

// Moves its object once by 500 units: right for a direction of 90, left for 270, otherwise up.
class ScrollCG : public Behaviour {
 public:
  ScrollCG(int direction, int speed) : direction(direction), speed(speed) {}

  int direction;
  int speed;

  void OnCreate() override;
  void OnFrame() override;

 private:
  Vec2 target_;
};

}  // namespace nivalune
