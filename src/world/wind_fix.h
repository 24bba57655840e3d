#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class ParticleEmitter;

// Gives the rain and the mist the level's weather, once the runner's set-up has chosen it.
class WindFix : public Behaviour {
 public:
  Ref<ParticleEmitter> mistPS, rainPS;

  void OnStart() override { StartRoutine(SetMist()); }

 private:
  Routine SetMist();
};

}  // namespace nivalune
