#pragma once

#include "world/mover.h"
#include "world/step_timer.h"

namespace nivalune {

// Walks from the start of the scene, over edges too, and turns at whatever stops it.
class RunEnemyWalker : public Mover {
 public:
  RunEnemyWalker() : Mover(false) {}

  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

 protected:
  void TurnBack();

 private:
  int framesStopped_ = 0;
};

// A walker that also turns at edges, and may hop on boxes.
class RunEnemySpikey : public RunEnemyWalker {
 public:
  // Its feet are this far below its position, at any size.
  static constexpr float kFeetDrop = 0.5f;

  // A drop deeper than this is an edge.
  float distanceCheckAmount = 0.3f;
  bool hopper = false;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  void CheckForEdge();
  bool OverEdge() const;

  StepTimer edgeCheck_;
  bool hopRequest_ = false;
};

}  // namespace nivalune
