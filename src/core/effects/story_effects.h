#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// Spins two dials against each other, then fades their group away. It sits on the first dial, the
// group's first child; the second child is the face behind the dials and the third the other dial.
// Its own FadeImage and the group's, which is disabled, set the timing.
class ClockFace : public Behaviour {
 public:
  void OnEnable() override;
  void OnFrame() override;

 private:
  Routine FadeAway();
};

// Switches its Image off like an old television, with the disabled Animator on its object.
class TVOff : public Behaviour {
 public:
  Ref<Object> flare;

  // Called by the animation at its end.
  void TVBlack();

  void OnEnable() override;

 private:
  Routine SwitchOff();
};

}  // namespace nivalune
