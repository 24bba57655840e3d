/*
 * Drives an object's scale from a routine that moves one stored ratio between two bounds, a frame
 * at a time. The object can start the routine itself, or a caller can start it and own it.
 */
#include "core/effects/pulses.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace nivalune {

void Pulser::OnStart() {
  originalScale_ = object().scale;
  pulsesForEver_ = autoStart && timesToPulse <= 0;
  if (autoStart) ownPulse_ = StartRoutine(Pulse());
}

// Hiding the object ended its routine.
void Pulser::OnEnable() {
  // A pulser stopped through `keepGoing` stays stopped, and the `running` test keeps two routines
  // off the same scale.
  if (pulsesForEver_ && keepGoing && !ownPulse_.running()) ownPulse_ = StartRoutine(Pulse());
}

// Through a Ref, because a pulse that the controller runs can outlive its object.
Routine Pulser::Run(Ref<Pulser> self) {
  self->keepGoing = true;
  for (int pulses = 1; self->keepGoing; ++pulses) {
    for (int swing = 0; swing < 2; ++swing) {
      const float bound = swing == 0 ? self->growthBound : self->shrinkBound;
      // The body runs before the test, so even equal bounds wait a frame instead of looping
      // without a pause.
      do {
        const float step = self->approachSpeed * engine().clock.delta();
        self->currentRatio_ = MoveTowards(self->currentRatio_, bound, step);
        self->object().scale = {self->currentRatio_, self->currentRatio_};
        co_await NextFrame();
        if (!self) co_return;
      } while (self->currentRatio_ != bound);
    }
    // The count starts at 1, so a `timesToPulse` of 0 or less is never met.
    if (pulses == self->timesToPulse) self->keepGoing = false;
  }
  self->object().scale = self->originalScale_;
}

}  // namespace nivalune
