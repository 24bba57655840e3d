#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace nivalune {

// The buttons that the title screen and the hub's options have in common.
class ExtrasButtons : public Behaviour {
 public:
  void ReplayIntroButtonPressed();
  void ReplayLevel90ButtonPressed() { LeaveFor("Infinity"); }
  void ReplayLevel99ButtonPressed() { LeaveFor("Zorine"); }
  void ReplayEndingButtonPressed() { LeaveFor("Ending"); }
  void AchievementsButtonPressed() { LeaveFor("Achievements"); }
  void MarathonButtonPressed() { LeaveFor("MarathonMode"); }
  void CreditsButtonPressed() { LeaveFor("Credits"); }

 protected:
  virtual void LeaveFor(std::string_view scene);
  // Clears a panel's flag late enough that the press which closed it reaches nothing beneath.
  static Routine ClearAtEndOfFrame(bool& flag);
};

}  // namespace nivalune
