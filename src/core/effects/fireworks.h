#pragma once

#include "engine/scene/object.h"

namespace nivalune {

// Launches a salvo from the bottom edge of the camera's view each time its object is shown.
class Fireworks : public Behaviour {
 public:
  explicit Fireworks(Template rocket) : fireworkPrefab(std::move(rocket)) {}

  // Builds one rocket, with its SingleFirework.
  Template fireworkPrefab;
  int nFireworks = 13;

  void OnEnable() override;

 private:
  void Launch(float padHeight);
};

// A rocket, which bursts in a random size and colour. Its object has a SpriteRenderer, a Ballistic,
// and an Animator and a FadeOutSprite that are both disabled until their time comes.
class SingleFirework : public Behaviour {
 public:
  float nSecs = 0;

  // Called by the burst's animation as it nears its end.
  void FadeOut();

  void OnStart() override;

 private:
  Routine Burst();
  Routine SwitchOff();
};

}  // namespace nivalune
