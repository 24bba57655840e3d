#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class ErrorPanel;
class FadeCanvasGroup;
class GirlPortrait;
class Image;
class Text;

// A reel of the grid. A spin is paid for, rolled and saved at once; the animation only shows it.
class ReelManager : public Behaviour {
 public:
  int girlID = 0;
  Ref<Image> face;
  // The cost, the chance and the portrait, which make way for a spin.
  Ref<FadeCanvasGroup> labels;
  Ref<GirlPortrait> profilePic;
  // Shown and hidden with its parent, the plate behind it.
  Ref<Text> chanceText;
  Ref<ErrorPanel> errorPanel;

  // The idle look, as the record has it.
  void ResetReel();
  // Uses a selected gem or spins, if the rules allow it.
  void Tapped();
  bool spinning() const { return spin_.running(); }

 private:
  void TrySpin();
  void SpinReel(int spinCost);
  Routine Spin(int result, int loops);
  void StopReel(int result);
  void UseLapisLazuli();
  void SetDoorChanceText();
  Routine CountUpChanceText();

  RoutineHandle spin_, countUp_;
};

}  // namespace nivalune
