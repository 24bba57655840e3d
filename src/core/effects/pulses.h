#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Swells and shrinks its object. The bounds are scales, not shares of the object's own scale.
class Pulser : public Behaviour {
 public:
  explicit Pulser(float approachSpeed = 0.3f, float growthBound = 1.1f, float shrinkBound = 1,
                  int timesToPulse = 0, bool autoStart = false)
      : approachSpeed(approachSpeed),
        growthBound(growthBound),
        shrinkBound(shrinkBound),
        timesToPulse(timesToPulse),
        autoStart(autoStart) {}

  // Scale a second.
  float approachSpeed;
  float growthBound;
  float shrinkBound;
  // 0 or less is without end.
  int timesToPulse;
  bool autoStart;
  // Cleared, it ends the pulsing at the next return to `shrinkBound`.
  bool keepGoing = true;

  // Whoever starts the routine owns it. It goes on from the scale that the last pulse reached, and
  // at its end gives the object its own scale back.
  Routine Pulse() { return Run(this); }

  void OnStart() override;
  void OnEnable() override;

 private:
  static Routine Run(Ref<Pulser> self);

  float currentRatio_ = 1;
  Vec2 originalScale_{1, 1};
  RoutineHandle ownPulse_;
  bool pulsesForEver_ = false;
};
using PulseImage = Pulser;
using PulseSprite = Pulser;

// Pulses for as long as it lives.
class PulsingText : public Pulser {
 public:
  explicit PulsingText(float approachSpeed = 0.3f, float growthBound = 1.1f, float shrinkBound = 1)
      : Pulser(approachSpeed, growthBound, shrinkBound, 0, true) {}
};

}  // namespace nivalune
