#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Far scenery: while on screen it drifts the way the runner goes, and so falls behind slowly.
class RunFargrounds : public Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnCameIntoView() override { doMovement_ = true; }
  void OnLeftEveryView() override { doMovement_ = false; }

 private:
  bool doMovement_ = false;
  Vec2 somePlaceLeft_;
  Vec2 somePlaceRight_;
};

}  // namespace nivalune
