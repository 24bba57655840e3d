#pragma once

#include <string>
#include <vector>

#include "core/links.h"
#include "engine/time/clock.h"
#include "runner/runner.h"
#include "runner/weather.h"

namespace nivalune {

// The runner who owns the level: its tallies, its clocks, and what a death or the key brings.
class LeadRunner : public Runner, public RunnerLink {
 public:
  // Zorine when she runs alone, otherwise Ichika.
  static inline Ref<LeadRunner> present;

  // The level opened on its title, not on the game-over or continue screen.
  bool readyToStart = false;
  bool levelStarted = false;
  bool pressedEscape = false;
  Weather weather;

  // Picked up in this run of the level, the partner's share included.
  int collectedGold = 0;
  int collectedGems = 0;
  int collectedLives = 0;
  std::vector<int> levelItemsCollectedTemp;

  // From her builder: the puffs of smoke are its children.
  Ref<Object> popSmoke;
  // The level's script, and its latest time distortion, which her death stops.
  RoutineHandle modeCo;
  RoutineHandle timeCo;
  // The row of scales that the last random strike took; 0 before the first.
  int distortRand = 0;

  // Empties the tallies, and takes that level's speed, fall threshold and abilities.
  virtual void BeginLevel(int number);
  // The go sign: sets `levelStarted` and releases her and her partner. Replays count from here, so
  // it belongs a fixed number of physics steps after the level was built.
  void Go();
  // The physics steps begun since the go sign, or since a marathon moved on to this level.
  int StepsSinceGo() const;

  void Credit(Pickup kind, int itemID, const Runner& taker);
  void ShowPuff(Vec2 at);

  void OnCreate() override;
  void OnPhysicsStep() override;

  Status RunStatus() const override;
  void SetPressedEscape() override { pressedEscape = true; }
  Haul LevelHaul() const override;
  void EnterChainedLevel(const ChainedStart& start) override;

 protected:
  static constexpr int kStepMilliseconds = kPhysicsStepMilliseconds;

  LeadRunner& Lead() override { return *this; }
  void EnteredOther(Object& zone) override;
  void Cleared() override;
  void Died() override;
  void CheckView() override;

  // The music of the stretch ahead.
  virtual void EnteredJumpZone() = 0;
  // So that the dragon carries her on once she no longer runs.
  void GripDragon();

 private:
  std::string TakeBackHaul();

  int64_t goStep_ = 0;
  size_t popSmokeIndex_ = 0;
  bool playingBossMusic_ = false;
};

}  // namespace nivalune
