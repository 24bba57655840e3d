#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// A petal that is thrown once, with the Ballistic on its object, and drifts away.
class SingleSakura : public Behaviour {
 public:
  float thrust = 10;
  float torque = -500;
  float launchAngle = 50;

  void OnStart() override;
};

// A puff of smoke that plays each time it is shown.
class PopSmoke : public Behaviour {
 public:
  static constexpr const char* kTrigger = "popsmokeplease";

  // Called by the animation at its end.
  void DisablePopSmoke();

  void OnEnable() override;
};

}  // namespace nivalune
