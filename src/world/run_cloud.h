#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Body;

// Drifts once it has been seen and the level has begun, until a bird catcher removes it.
class RunCloud : public Behaviour {
 public:
  RunCloud(float moveSpeed, bool movingRight) : moveSpeed(moveSpeed), movingRight(movingRight) {}

  float moveSpeed;
  bool movingRight;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCameIntoView() override { moveCloud_ = true; }
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<Body> rb_;
  bool moveCloud_ = false;
};

}  // namespace nivalune
