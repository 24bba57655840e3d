#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace nivalune {

// Zadov at his nap, which lasts until Ichika dies or takes the key.
class RunZadovSleeping : public Behaviour {
 public:
  // His animator's clip.
  static constexpr char kWakeClip[] = "wake";

  // All hidden at first.
  std::array<Ref<Object>, 4> sleepMarks;
  Ref<Object> wakeMark;

  void OnStart() override { StartRoutine(ZadovSleepingZs()); }

 private:
  Routine ZadovSleepingZs();
  void HideSleepMarks();
};

}  // namespace nivalune
