#pragma once

#include "engine/physics/body.h"

namespace nivalune {

// Shuttles about its start position from the go sign on.
class RunMovingPlatform : public Behaviour {
 public:
  enum MovementType { kVertical, kHorizontal, kBoth };

  int movementType = kVertical;
  // Along its one axis; across, when it has both.
  float movementSpeed = 0;
  float movementBounds = 0;
  // Up and down, when it has both.
  float movementSpeed2 = 0;
  float movementBounds2 = 0;
  bool movingUp = false;
  bool movingLeft = false;
  // From the middle of its path to where it begins.
  Vec2 headStart;

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void MovePlatform();

  Ref<Body> rb_;
  Vec2 originalPos_;
};

// Sinks while a runner stands on it, and floats back up once she has left.
class RunSinkingPlatform : public Behaviour {
 public:
  float sinkSpeed = 0;
  float riseSpeed = 0;
  float depth = 0;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const Contact& contact) override;

 private:
  Ref<Body> rb_;
  float top_ = 0;
  int loadedSteps_ = 0;
};

}  // namespace nivalune
