#pragma once

#include "runner/flow/run_props.h"
#include "runner/level_flow.h"

namespace nivalune {

class GameOverPanel;
class LevelClear;
class LevelTitle;

// Runs the Run scene: builds the level in `selectedGirlID`, has it set up and opened, and passes
// what befalls the runner on to the panels and the top bar.
class RunManager : public Behaviour, public RunProps, public LevelFlow {
 public:
  static inline Ref<RunManager> instance;

  Ref<LevelTitle> title;
  Ref<GameOverPanel> gameOver;
  Ref<LevelClear> clear;

  int level = 0;
  Ref<Object> levelObject;
  int nItemsOnThisLevel = 0;
  // On earlier clears and in this run.
  int gotItems = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The game-over panel's buttons.
  static constexpr int kSkipCost = 500;
  static void AdvWithAiriButtonPressed();
  static void ViewAdButtonPressed();
  static void BattleDarknessButtonPressed();
  static void GiveUpButtonPressed();
  static void SkipButtonPressed();

  void LevelCleared() override;
  void RunnerDied(const std::string& lostLine) override;
  void ItemTaken(Pickup kind, bool paidGold) override;
  void ChainLevel(const RunnerLink::ChainedStart& start) override;
  void ShowMarathonTime() override;
  void ShowFinalTime() override;
  void ShowTeleportReady() override;

 private:
  void PrepareLevel();
  void PrepareItems();
  void PrepareKey();
  Routine FireworksShow();

  RoutineHandle fireworksCo_;
};

// Goes on with the story from the level in `selectedGirlID`.
void StartNextStoryLevel();

}  // namespace nivalune
