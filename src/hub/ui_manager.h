#pragma once

#include "core/links.h"

namespace nivalune {

class Image;
class Pulser;

// Fills the top bar, which lives on through every scene. It owns no state of the game, and
// GameControl::SetupScene decides which of its parts show.
class UIManager : public Behaviour, public TopBar {
 public:
  static inline Ref<UIManager> uim;

  Ref<Text> goldText, livesText;
  Ref<Pulser> goldIconPulse, livesIconPulse;
  Ref<Text> bestLevelTimeFMText, cheerText;
  Ref<Image> cheerGirlImage;
  // The item counters of a run and of a chat.
  Ref<Text> otLabel, otGotItems, otTotalItems, otGotItemsR;
  // Stands beside the final countdown.
  Ref<Text> teleportText;

  void OnCreate() override;
  void OnStart() override;

  void UpdateGold() override;
  void UpdateLives() override;
  // Each takes the place of a pulse that is under way.
  void PulseGold();
  void PulseLives();
  void UpdateBagItems() override;
  void ShowKizunaChargeIcon() override;

  // Shows the run's item counter; a level without items says so.
  void ShowItemCounter(int got, int total);
  // Brings its count up to date after a pickup.
  void UpdateOTGotItems(int got, int total);
  void ActivateOTR() override;

  void UpdateMaraTimes();
  void UpdateFinalTime();
  bool FlashLevelTime() override;

 private:
  void MaybeCheer(int level);
};

}  // namespace nivalune
