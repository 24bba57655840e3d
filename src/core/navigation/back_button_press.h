#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// Answers the back key in every scene, and carries the handlers of the on-screen back buttons.
// The start-up makes the only one; buttons bind to the static handlers.
class BackButtonPress : public Behaviour {
 public:
  void OnFrame() override;

  static void BackButtonPressed();
  // The chat's two ways out.
  static void ToTheStars();
  static void ToTheMainMenu();
};

}  // namespace nivalune
