/*
 * Runs the fight itself: each frame it reads presses and counts down the time, and it turns
 * attacks and the monster's charges into lost HP. takesInput_ opens the input, matchStarted starts
 * the clock, and matchOver stops both the clock and further attacks. A knockout on either side or
 * the end of the time leads to DoMatchOver, which settles the match and starts the routines for
 * its aftermath.
 */
#include "adventures/tap_battle/battle_manager.h"

#include <fmt/format.h>

#include "adventures/match/stagecraft.h"
#include "adventures/tap_battle/battle_props.h"
#include "adventures/tap_battle/monster.h"
#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr int kLowTime = 5;
constexpr float kShieldScale = 0.5f;
constexpr float kRaisedShieldScale = 0.75f;
constexpr float kResultLineDrop = 220;

// The stem gets a 1 or a 2 added, so "block" plays block1 or block2, and both sounds must exist.
void PlayEitherTake(std::string_view stem) {
  SoundManager::instance->PlaySound(fmt::format("{}{}", stem, engine().decoration.Int(1, 2)));
}

void Flash(Object& panel) {
  FadeImage& fade = panel.Need<FadeImage>();
  // Turned off first, so that enabling it is a real change even if the last flash left it on.
  fade.SetEnabled(false);
  fade.SetEnabled(true);
}

}  // namespace

Monster& BattleManager::TheMonster() const { return enemy->Need<Monster>(); }

Image& BattleManager::EnemyImage() const { return enemy->Child("Figure/Body").Need<Image>(); }

void BattleManager::OnFrame() {
  // Input comes before the clock, so a winning hit in the last frame sets matchOver and the time
  // can no longer run out.
  if (takesInput_) ReadInput();
  if (matchStarted && !matchOver && enemyNum != kEnemyDarkness) RunClock();
}

void BattleManager::ReadInput() {
  const bool darkness = enemyNum == kEnemyDarkness;
  const std::optional<Vec2> press = PressOnStage();
  // An attack needs a lowered shield. The mouse block is read further down, so when both buttons
  // go down in one frame the attack still counts.
  if (press && !matchOver && !blocking && Covers(enemy->Child("Figure/Target"), *press)) {
    darkness ? AttackDarkness() : AttackEnemy();
  }
  if (darkness || !Gc().IsDesktop()) return;
  if (engine().input.Pressed(Key::kMouse1)) BlockButtonPressed();
  if (engine().input.Released(Key::kMouse1)) BlockButtonReleased();
}

void BattleManager::SetBlocking(bool held) {
  // With the block button hidden the shield cannot be raised, whatever is held.
  blocking = held && blockButton->active();
  blockButton->scale = Vec2{1, 1} * (blocking ? kRaisedShieldScale : kShieldScale);
  blockText->text = blocking ? "Blocking!" : "Press & hold\nto block!";
  blockPanel->SetActive(blocking);
}

void BattleManager::SwingWeapon() {
  weapon->Swing();
  // One swing in three plays the fighter's own sound, the others a swipe.
  PlayEitherTake(engine().decoration.Int(0, 2) == 1 ? fighter_->soundStem : "swipe");
}

void BattleManager::AttackEnemy() {
  enemyHP = std::max(enemyHP - damage_, 0.f);
  enemyBar->DropTo(enemyHP / kMaxHP);
  // The earlier flash is stopped so that it cannot turn the enemy white again in the middle of the
  // new one.
  flashCo_.Stop();
  flashCo_ = StartRoutine(EnemyFlashRed());
  if (enemyHP > 0) {
    SwingWeapon();
    return;
  }
  weapon->StopWeaponSwinging();
  StartRoutine(knockout->DoKO());
  SoundManager::instance->PlaySound("victoryB");
  DoMatchOver(true);
}

void BattleManager::ChargeArrived() {
  // Only the state at the moment of arrival counts, and a raised shield stops the whole hit
  // without using up playerShieldHP.
  if (blocking) {
    Flash(*blockedPanel);
    PlayEitherTake("block");
    StartRoutine(ShakeStuff());
  } else {
    PlayerHit();
    StartRoutine(ShakeGirl());
  }
}

void BattleManager::PlayerHit() {
  const float hit = Kind().hitDamage;
  // The shield takes what it can and HP the rest: a hit of 30 on a shield of 20 leaves 0 shield
  // and costs 10 HP.
  const float absorbed = std::min(hit, playerShieldHP);
  playerShieldHP -= absorbed;
  playerHP = std::max(playerHP - (hit - absorbed), 0.f);
  shieldBar->fillAmount = RoundToHundredths(playerShieldHP / kMaxHP);
  playerBar->DropTo(playerHP / kMaxHP);
  SoundManager::instance->PlaySound(Kind().thudSound);
  Flash(*damagePanel);
  if (Gd().vibration) GetServices().device.Vibrate();

  if (playerHP <= 0) {
    StartRoutine(knockout->DoKO());
    PlaySound(Sound::defeat);
    DoMatchOver(false);
  } else if (playerHP <= hit) {
    // Starts when one more such hit, with no shield left, would end the match. EndMatch silences
    // it.
    SoundManager::instance->StartHeartBeat();
  }
}

void BattleManager::RunClock() {
  timeLeft = std::max(timeLeft - engine().clock.delta(), 0.f);
  // Rounded up, so 4.2 seconds show as 5 and 0 appears only when the time is really gone.
  const int shown = static_cast<int>(std::ceil(timeLeft));
  battleTimerText->text = std::to_string(shown);
  BlinkingText& blink = battleTimerText->object().Need<BlinkingText>();
  if (shown == 0) {
    PlaySound(Sound::timeUp);
    DoMatchOver(false);
  } else if (shown == kLowTime && !blink.enabled()) {
    // The shown 5 lasts for many frames; the enabled blink marks that the warning has begun, so
    // the beeps start once.
    blink.SetEnabled(true);
    StartRoutine(TimeRunningLow());
  }
}

// Must run once per match, since it adds to a tally, pays or takes the stakes and shifts the
// message line by a relative distance.
void BattleManager::DoMatchOver(bool won) {
  if (won) {
    // The gold depends on the time left, which stands still once Win has set matchOver.
    Win(Kind().prizes, Kind().GoldFor(timeLeft), Gd().battlesWon);
    StartRoutine(PlayerWon());
  } else {
    Lose(Gd().battlesLost);
    StartRoutine(PlayerLost());
  }

  StartRoutine(DoTrashTalk(won));

  Object& line = systemMessage2->object();
  line.Need<BlinkingText>().SetEnabled(false);
  line.position.y -= kResultLineDrop;
  // DoBattle faded this line out at the start of the fight, so its fade is rewound before it is
  // used again.
  line.Need<FadeText>().Rewind();
  systemMessage2->text = timeLeft <= 0 ? "Time up - match over" : "Match over";
  systemMessage2->color = kWhite;
}

}  // namespace nivalune
