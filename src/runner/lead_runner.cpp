/*
 * Keeps the books of a run: the level, the steps since the go sign, the marathon time and the
 * haul. BeginLevel empties the haul, Go releases the runners and Credit adds each pickup; then
 * Cleared announces the end, or Died takes the haul back and charges a life. LevelFlow::current is
 * tested before each call, so she can run without a flow registered.
 */
#include "runner/lead_runner.h"

#include <fmt/core.h>

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "runner/level_flow.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

constexpr int kCoinGold = 50;
constexpr int kGemGold = 500;
constexpr float kGripFriction = 30;

void FadeMusicOut(float seconds) {
  MusicManager::instance->FadeOut(MusicManager::instance->currentMusic, seconds);
}

}  // namespace

void LeadRunner::OnCreate() {
  Runner::OnCreate();
  present = this;
  RunnerLink::current.Register(*this);
}

void LeadRunner::BeginLevel(int number) {
  level = number;
  collectedGold = collectedGems = collectedLives = 0;
  levelItemsCollectedTemp.clear();
  Gc().collectedGoldStore = Gc().collectedLivesStore = 0;
  maxFallSpeed = FallThreshold(level);
  if (IsFastLevel(level)) {
    originalMoveSpeed = 2 * kRunSpeed;
    originalAnimSpeed = 2;
  }
}

void LeadRunner::Go() {
  levelStarted = true;
  goStep_ = engine().clock.physicsSteps();
  // Releases every runner present, so a partner starts on the same step as she does.
  for (Runner* runner : RunnersPresent()) runner->rb->kinematic = false;
}

int LeadRunner::StepsSinceGo() const {
  // Reads 0 until the go sign, when goStep_ has no meaning yet.
  return levelStarted ? static_cast<int>(engine().clock.physicsSteps() - goStep_) : 0;
}

void LeadRunner::OnPhysicsStep() {
  if (GameControl& gc = Gc(); gc.maraClockOn) {
    // Time grows by a fixed amount per physics step, not by frames, so the total and the level's
    // own time advance together whatever the frame rate.
    gc.currentMaraTime += kStepMilliseconds;
    gc.currentLevelTimes[LevelIndex(level)] += kStepMilliseconds;
    if (LevelFlow::current) LevelFlow::current->ShowMarathonTime();
  }
  Runner::OnPhysicsStep();
}

void LeadRunner::Credit(Pickup kind, int itemID, const Runner& taker) {
  GameControl& gc = Gc();
  // A gem is worth gold only to the lead; taken by another runner it counts as a gem. A coin and a
  // gem taken by her make 50 + 500 = 550 gold.
  const bool paysGold = kind == Pickup::kCoin || (kind == Pickup::kGem && &taker == this);
  if (paysGold) {
    const int gold = kind == Pickup::kGem ? kGemGold : kCoinGold;
    // Gold and lives enter the save data at once and are also tallied for the level, so that
    // TakeBackHaul can subtract them after a death.
    gc.gd.nGold += gold;
    gc.collectedGoldStore += gold;
    collectedGold += gold;
  } else if (kind == Pickup::kGem) {
    ++collectedGems;
  } else {
    ++gc.gd.nLives;
    ++gc.collectedLivesStore;
    ++collectedLives;
  }
  levelItemsCollectedTemp.push_back(itemID);
  if (LevelFlow::current) LevelFlow::current->ItemTaken(kind, paysGold);
}

void LeadRunner::ShowPuff(Vec2 at) {
  const std::vector<Object*>& puffs = popSmoke->children();
  // Goes round the puffs in turn: with three, the children 0, 1, 2 and then 0 again. There must be
  // at least one, or the remainder divides by zero.
  Object& puff = *puffs[popSmokeIndex_++ % puffs.size()];
  puff.SetWorldPosition(at);
  puff.Show();
}

void LeadRunner::EnteredOther(Object& zone) {
  if (zone.tag == kTagJumpZone) {
    EnteredJumpZone();
  } else if (zone.tag == kTagBossZone && !std::exchange(playingBossMusic_, true)) {
    MusicManager::instance->StartBossMusic();
  }
}

void LeadRunner::CheckView() {
  if (FellOutOfLevel()) Die();
}

void LeadRunner::GripDragon() { playerCol->SetFriction(kGripFriction); }

void LeadRunner::Cleared() {
  FadeMusicOut(0.2f);
  if (LevelFlow::current) LevelFlow::current->LevelCleared();
}

void LeadRunner::Died() {
  GameControl& gc = Gc();
  // Stopped before the time scale is reset, so that the routine cannot change it again afterwards.
  timeCo.Stop();
  engine().clock.timeScale = 1;
  FadeMusicOut(1);
  PlaySound(Sound::cuteDeath);

  // Lives found on the level go back before the death is charged: starting with 3 and finding 1
  // gives 4, then 3, then 2.
  const std::string lostLine = TakeBackHaul();
  --gc.gd.nLives;
  if (gc.runningMarathon) {
    ++gc.maraLivesLost;
    gc.PauseMaraClock();
  } else if (gc.gd.reelStatus[GirlSlot(level)] != kReelStatusGirl) {
    ++gc.gd.nDeaths;
    ++gc.gd.levelDeaths[LevelIndex(level)];
  }
  if (TopBar::current) {
    TopBar::current->UpdateGold();
    TopBar::current->UpdateLives();
  }
  if (LevelFlow::current) LevelFlow::current->RunnerDied(lostLine);
  // Comes last so that the save holds the returned haul, the lost life and the tallies.
  gc.Save();
}

// Gems are banked only at the clear, so there are none to take.
std::string LeadRunner::TakeBackHaul() {
  GameControl& gc = Gc();
  gc.gd.nLives -= collectedLives;
  gc.gd.nGold -= collectedGold;
  gc.collectedGoldStore = gc.collectedLivesStore = 0;

  // Built from the back: 150 gold, 2 lives and 1 gem give "150 gold, plus lives and gems collected
  // on this level lost!". With nothing collected the line stays empty.
  std::string lost = collectedLives > 0 ? "lives" : "";
  if (collectedGems > 0) lost += lost.empty() ? "gems" : " and gems";
  if (collectedGold > 0) {
    lost = fmt::format("{} gold{}{}", collectedGold, lost.empty() ? "" : ", plus ", lost);
  }
  return lost.empty() ? lost : lost + " collected on this level lost!";
}

RunnerLink::Status LeadRunner::RunStatus() const {
  return {levelStarted, gotKey, dead, teleportStatus == kTeleporting};
}

RunnerLink::Haul LeadRunner::LevelHaul() const {
  return {collectedGold, collectedGems, collectedLives, levelItemsCollectedTemp};
}

void LeadRunner::EnterChainedLevel(const ChainedStart& start) {
  // The new level is set up first, and her position is set after it.
  if (LevelFlow::current) LevelFlow::current->ChainLevel(start);
  // Go is not called again for a chained level, so StepsSinceGo is made to count from here.
  goStep_ = engine().clock.physicsSteps();
  object().position = {start.x, start.y.value_or(object().position.y)};
  if (start.stopRequest) stopRequest = true;
  // If she was running left she is turned round and her speed dropped to 0; running right, she
  // keeps her pace.
  if (runningRight) return;
  Face(true);
  moveSpeed = 0;
}

}  // namespace nivalune
