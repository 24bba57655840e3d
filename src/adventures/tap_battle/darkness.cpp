// The battle against the darkness, in which a runner with no lives left earns some.

#include "adventures/match/stagecraft.h"
#include "adventures/tap_battle/battle_manager.h"
#include "adventures/tap_battle/battle_props.h"
#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/effects/ballistic.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kDarknessHP = 90;
// Night and then dusk each lift over a third of its health.
constexpr float kThird = kDarknessHP / 3;
constexpr float kFadeOutSeconds = 1.6f;

}  // namespace

// Needs fighter_ to be set beforehand. kMonsters has no entry for the darkness, so health and
// damage are set here, and Kind() must not be called in this battle.
Routine BattleManager::BattleDarkness() {
  for (Object* part : {forfeitButton, helpButton, blockArea, blockButton, girlProfile, mainTitle}) {
    part->Hide();
  }
  blockText->object().Hide();
  // All three are shown, since the fight fades the upper ones to uncover those below.
  for (Image* background : backgrounds) background->object().Show();
  systemMessage2->text =
      std::string(Gc().IsTouch() ? "Tap" : "Click") + " repeatedly\nto vanquish the darkness!";
  systemMessage2->style.size = 40;
  systemMessage2->object().position.y -= 2 * kPixelsPerUnit;
  ShowEnemy(kEnemyDarkness);
  enemyHP = kDarknessHP;
  damage_ = fighter_->darknessDamage;
  StartMusic(Track::lostAndFaltering);
  // Input opens before the wait, so blows already count while the message is on screen.
  matchStarted = takesInput_ = true;
  co_await Seconds(2);
  FadeOutWords(*systemMessage2, 1);
}

void BattleManager::AttackDarkness() {
  // Stops at 0, which the alpha and the test below rely on. A damage of 1 takes 90 blows, one of
  // 1.5 takes 60.
  enemyHP = std::max(enemyHP - damage_, 0.f);
  EnemyImage().color.a = enemyHP / kDarknessHP;
  flashCo_.Stop();
  flashCo_ = StartRoutine(EnemyFlashRed());
  if (enemyHP > 0) {
    SwingWeapon();
    BrightenBeach();
    if (engine().random.Int(1, fighter_->lifeRangeUpper) == 1) SpawnHeart();
    return;
  }
  weapon->StopWeaponSwinging();
  // BrightenBeach leaves dusk as it is in the last third, so any trace of it goes here.
  BackgroundOf(Beach::kDusk).object().Hide();
  SpawnHeart();
  StartRoutine(DoDarknessOver());
}

void BattleManager::BrightenBeach() {
  // At 75 health, 15 of night's 30 are left, so its alpha is 0.5. At 60 night is still active with
  // alpha 0; below that it is hidden and dusk fades instead, with 0.5 at 45.
  if (enemyHP <= kThird) return;
  const bool night = enemyHP >= 2 * kThird;
  BackgroundOf(Beach::kNight).object().SetActive(night);
  BackgroundOf(night ? Beach::kNight : Beach::kDusk).color.a = std::fmod(enemyHP, kThird) / kThird;
}

void BattleManager::SpawnHeart() {
  Random& random = engine().decoration;
  // The hearts are reused in turn, so the last flight is cleared below. The list must not be
  // empty.
  Object& heart = *hearts[heartIndex_++ % hearts.size()];
  Ballistic& flight = heart.Need<Ballistic>();
  heart.position = flight.velocity = {};
  heart.Show();
  heart.rotation = random.Int(4, 13);
  if (random.Int(0, 1) == 1) heart.rotation *= -1;
  // The tilt is set before the push and undone right after it, so it can bear on the push alone
  // and the heart flies upright.
  flight.PushUpwards(random.Int(300, 499));
  heart.rotation = 0;
  PlaySound(Sound::chaChing);
  GiveItem(kItemExtraLife);
}

Routine BattleManager::DoDarknessOver() {
  matchOver = true;
  PlaySound(Sound::fireballExtinguish);
  // SpawnHeart runs before this routine is started, so the life from the last blow is already
  // given.
  Gc().Save();
  darknessFadePanel->Show();
  FadeBranch(*darknessFadePanel, 0, 1, kFadeOutSeconds);
  co_await Seconds(kFadeOutSeconds);
  Gc().wentFromDarknessToRun = true;
  Gc().battlingDarkness = false;
  ChangeScene::LoadScene("Run");
}

}  // namespace nivalune
