#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/run_time_state.h"
#include "core/save/game_data.h"
#include "core/tables/ids.h"
#include "engine/platform/options.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class SaveFile;
class Text;

// The one long-lived controller: it owns the save record and carries what scenes hand to each
// other. Its operations are in control/, a file for each group; questions that need only the
// record are plain functions in rules/, and the fixed figures are in tables/.
class GameControl : public Behaviour, public PlayState, public AppState {
 public:
  static inline Ref<GameControl> gc;

  GameControl();
  ~GameControl() override;

  GameData gd;

  Platform platform = Platform::kLinux;
  int opSys = 0;
  // The screen's height over its width, and the interface's scale: below 1 on tall screens.
  float baseRatio = 1;
  float baseScale = 1;

  // Set by whoever builds them.
  Ref<Object> topUI;
  Ref<Object> moePanel;
  Ref<Object> secretPanel;
  Ref<Text> debugText;
  // The controller's child that carries the behaviours shared by the hub's buttons.
  Ref<Object> levelManager;

  void OnCreate() override;
  void OnStart() override;
  void OnAppPaused(bool paused) override;

  // The save file.
  void Save();
  // Why progress is not being saved now, or empty.
  const std::string& SaveTrouble() const;
  // Once only: the name that an unreadable save was kept under, or empty.
  std::string TakeSetAsideSaveName();
  void ClearDataAndStartNewGame();
  // Runs the game at the rate that `sixtyFPS` asks for.
  void ApplyFrameRate() const;

  // The device.
  bool IsDesktop() const { return opSys == kOpSysDesktop; }
  bool IsTouch() const { return opSys == kOpSysMobile; }
  int SetScrollSen() const;
  // The time on the wall.
  DateTime Now() const;
  void VisitWebsite();
  void VisitStorePage();
  void QuitTheGamePlease();

  // Called by each scene's manager at its start, and with "Girls" just before leaving for the hub.
  void SetupScene(std::string_view sceneName);
  // Sets `touchDelayed` for that long.
  void DelayTouch(float delaySecs);

  // Progress. The chapter never goes down; when it rises it is saved.
  int GetGameLevel();
  int GetChatLevel(int girlID);
  void UpdateSpecialEventStatus(int girlID);
  // Moves the story run on from the level just cleared, `selectedGirlID`.
  void SetCurrentLevel();
  // Locks her door again; the caller turns her slot into a reel.
  void GirlCapturedReturnAccessories(int girlID);

  // The hub.
  void HighlightGirlsIfNecessary(int girlID);
  // One girl, or all of them for 0.
  void HighlightKizunaFriends(int checkGirlID);
  void UnHighlightKizunaFriends();
  void DoMoeCutin(float moeDelay);
  void CheckToSeeIfWeShouldOpenWaitPanel(int spinCost);

  // Timers and the daily rewards. A timer that runs already is left alone.
  void StartKizunaChargeCheck();
  bool CanTalkToVada() const;
  bool CanUseOmegaTools() const;
  // Gives the item counter's reward and returns its item id.
  int AwardOmegaItem();
  // Counts down in the bag entry's "QuantityCanvas/ItemTotal", in place of any earlier countdown.
  void DoOmegaCountdown(Object& item15);
  // Swaps the two pictures every two seconds while the box is shown.
  void AlternateBoostImages(Object& boostBox, Object& boostImage1, Object& boostImage2);

  // Marathons.
  void NextMarathonLevel();
  // At the last level's key: stops the clock, stores a record and reports the run. The caller
  // saves.
  void FinishMarathon();
  // Stops the clock and forgets the run's times.
  void ResetMarathonTimes();
  void ResetCurrentLevelTimes() { currentLevelTimes = {}; }
  void ResetMaraClock();
  void PauseMaraClock();
  void UnpauseMaraClock();
  void PauseFinalClock();
  void UnpauseFinalClock();
  // Hides the level-time display after four seconds.
  void DeactivateLevelTimeAndPBIcon();

  // Posts the clear of level `selectedGirlID` to the event log, unless `testMode` is set.
  void LogLevelClear();

  // For hunting a fault; the game itself calls neither. The first adds to `debugText`, if a scene
  // has set one, and the second lists the record on standard error.
  void DebugText(std::string_view text) const;
  void DebugGameData() const;

 private:
  void NewGame();
  void ContinueGame();
  void LogMaraClear();
  Routine AdvTimeCheck();
  Routine KizunaChargeCheck();

  std::unique_ptr<SaveFile> saveFile_;
  bool setAsideSaveTold_ = false;
  RoutineHandle kizunaChargeCheckCo_;
};

inline GameControl& Gc() { return *GameControl::gc; }
inline GameData& Gd() { return GameControl::gc->gd; }

constexpr bool Approx(float a, float b) { return a - b < 0.001f && b - a < 0.001f; }

}  // namespace nivalune
