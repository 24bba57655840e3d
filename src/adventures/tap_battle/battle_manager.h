#pragma once

#include <array>
#include <vector>

#include "adventures/match/match.h"
#include "adventures/tap_battle/monsters.h"
#include "engine/math/vec2.h"

namespace nivalune {

class BattleWeapon;
class HealthBar;
class Image;
class Knockout;
class Monster;

// The "Battle" scene: a timed tap battle with a monster, or the battle against the darkness.
class BattleManager : public Match {
 public:
  static inline Ref<BattleManager> instance;

  // By `enemyNum`. Each has a "Figure" with its picture, "Body", and the area to hit, "Target".
  std::array<Ref<Object>, 4> enemies;
  // By Beach, one over another, as children of `beach`.
  std::array<Ref<Image>, 3> backgrounds;
  Ref<Object> beach, mainTitle, battleUI, blockArea, blockButton, blockPanel;
  // Each flashes with its FadeImage.
  Ref<Object> damagePanel, blockedPanel;
  Ref<Text> titleSub, playerName, enemyName, battleTimerText, systemMessage2, blockText;
  Ref<HealthBar> playerBar, enemyBar;
  Ref<Image> shieldBar;
  BoostBox boostBoxHP, boostBoxAttack;
  Ref<BattleWeapon> weapon;
  Ref<Knockout> knockout;
  std::vector<Ref<Object>> hearts;
  Ref<Object> darknessFadePanel;

  Ref<Object> enemy;
  float enemyHP = 0;
  float playerHP = 0;
  float playerShieldHP = 0;
  float timeLeft = 0;
  bool matchStarted = false;
  bool blocking = false;

  void BlockButtonPressed() { SetBlocking(true); }
  void BlockButtonReleased() { SetBlocking(false); }

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float kMaxHP = 100;
  static constexpr float kFlashSeconds = 0.1f;

  const MonsterKind& Kind() const { return kMonsters[enemyNum]; }
  Monster& TheMonster() const;
  Image& EnemyImage() const;
  Image& BackgroundOf(Beach time) const { return *backgrounds[static_cast<int>(time)]; }

  // battle_intro.cpp
  void ShowEnemy(int number);
  void ApplyBoosts();
  void SetUpMonster();
  Routine DoBattle();
  Routine ChargeHPBars();
  void OnHelpToggled(bool open) override;

  // battle_manager.cpp
  void ReadInput();
  void SetBlocking(bool held);
  void SwingWeapon();
  void AttackEnemy();
  void ChargeArrived();
  void PlayerHit();
  void RunClock();
  void DoMatchOver(bool won);

  // battle_effects.cpp
  Routine EnemyFlashRed();
  Routine ShakeStuff();
  Routine ShakeGirl();
  Routine TimeRunningLow();
  Routine DoTrashTalk(bool playerWon);
  Routine PlayerWon();
  Routine PlayerLost();

  // darkness.cpp
  Routine BattleDarkness();
  void AttackDarkness();
  void BrightenBeach();
  void SpawnHeart();
  Routine DoDarknessOver();

  const Fighter* fighter_ = nullptr;
  float damage_ = 0;
  bool takesInput_ = false;
  size_t heartIndex_ = 0;
  RoutineHandle flashCo_;
};

}  // namespace nivalune
