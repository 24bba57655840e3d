#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Slide;
class Text;

// Opens a level: the titles slide in, "Ready" and "Go" release the runner, and a tip may follow.
class LevelTitle : public Behaviour {
 public:
  // Counted in physics steps, so that the world is in the same state at every go sign.
  static constexpr int kStepsToReady = 75;
  static constexpr int kStepsToGo = 125;

  Ref<Object> levelTitlePanel;
  // The objects of the three texts have a Slide too.
  Ref<Slide> ltpGameTitle;
  Ref<Text> ltpLevelTitle, ltpLevelNumTitle, ltpTheLevelTitle;
  Ref<Object> ltpReadyTitle, ltpGoTitle;

  void ShowLevelTitle();
  // At the clear the titles come back, with the level's name.
  void ShowAgain();

 private:
  void WriteTitles();
  Routine DoLevelTitleAnim();
  void GiveGoSign();
};

}  // namespace nivalune
