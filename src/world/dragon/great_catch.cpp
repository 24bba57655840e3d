// Level 74: he waits with the key where Ichika will come down.
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

Routine GreatCatch(RunDragon& zadov) {
  constexpr float kIchikaFallPoint = 113;

  co_await LevelOpenedAndSettled();
  co_await RunnerReaches(kIchikaFallPoint);
  zadov.Fly(kDrift);
  zadov.dragonMode = RunDragon::DragonMode::chilling;
}

}  // namespace nivalune
