#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The slides for a player who has done everything. Any press moves on; the first six are each
// followed by a cut-in.
class SecretPanel : public Behaviour {
 public:
  std::vector<Ref<Object>> secretText;

  void NextSlide();

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowSlide();
  Routine FadeFinish();

  size_t progress_ = 0;
};

// Shows the word "Seek" for a while, and closes.
class SeekPanel : public Behaviour {
 public:
  Ref<Text> collectionText;

  void OnEnable() override { StartRoutine(DoSeekPanel()); }

 private:
  Routine DoSeekPanel();
};

// Marks the next chat as a special event for as long as the player leaves it open.
class SpEventPanel : public Behaviour {
 public:
  void OnEnable() override;
  void CloseSpEventPanel();
};

// The title screen's extras: shows the buttons that the player has earned.
class ExtrasPanel : public Behaviour {
 public:
  Ref<Object> replayIntroButton, replayLevel90Button, replayLevel99Button, replayEndingButton;
  Ref<Object> marathonButton, maraLockedButton;

  void OnEnable() override;
  void VisitWebsite();
  void VisitStorePage();
};

// Sits on a button and closes the button's parent.
class ClosePanel : public Behaviour {
 public:
  void ClosePanelPress();
};

// What the hall of fame notes on a rank button.
struct RankNumButton : Behaviour {
  int myModeID = 0;
  int myRank = 0;
};

}  // namespace nivalune
