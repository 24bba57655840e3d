#pragma once

#include <string>

#include "core/links.h"

namespace nivalune {

enum class Pickup;

// What the lead runner hands over to the level's panels and sequences. Without one she still runs.
class LevelFlow {
 public:
  static inline Link<LevelFlow> current;

  // She stands with the key and the music is fading. Nothing is unlocked, banked or saved yet.
  virtual void LevelCleared() = 0;
  // The death is paid for and counted, and is saved right after this call. `lostLine` names what
  // was taken back, and is empty when nothing was.
  virtual void RunnerDied(const std::string& lostLine) = 0;
  // It is counted already. `paidGold` is false for a life, and for a gem that the partner took.
  virtual void ItemTaken(Pickup kind, bool paidGold) = 0;
  // A marathon moves on: builds and sets up the level in `selectedGirlID`, moves the camera if
  // `start` asks for it, and shows the fireworks. The runner then places herself.
  virtual void ChainLevel(const RunnerLink::ChainedStart& start) = 0;

  virtual void ShowMarathonTime() = 0;
  virtual void ShowFinalTime() = 0;
  virtual void ShowTeleportReady() = 0;

 protected:
  ~LevelFlow() = default;
};

}  // namespace nivalune
