// Flashes and shakes, and what follows the end of a tap battle.

#include "adventures/match/stagecraft.h"
#include "adventures/match/taunt_bubble.h"
#include "adventures/tap_battle/battle_manager.h"
#include "adventures/tap_battle/monster.h"
#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// One of each is drawn for a shake, the same for all that shakes together.
struct ShakeOffsets {
  // No 0 among these, so a shake always moves sideways, while y may stay level. The array sizes
  // must match the ranges drawn in ShakeDraw.
  float x[4];
  float y[5];
};
constexpr ShakeOffsets kShieldShake{{-20, -10, 10, 20}, {-20, -10, 0, 10, 20}};
constexpr ShakeOffsets kGirlShake{{-0.3f, -0.15f, 0.15f, 0.3f}, {-0.3f, -0.15f, 0, 0.15f, 0.3f}};
constexpr ShakeOffsets kScreenShake{{-0.2f, -0.1f, 0.1f, 0.2f}, {-0.15f, -0.1f, 0, 0.1f, 0.15f}};
constexpr float kBlockZoom = 1.62f / 1.6f;
constexpr int kLowTimeBeeps = 5;

// Drawn once on construction and then fixed. It holds indices, not distances, so one draw can be
// applied to several tables.
struct ShakeDraw {
  int x = engine().decoration.Int(0, 3);
  int y = engine().decoration.Int(0, 4);

  Vec2 Of(const ShakeOffsets& offsets) const { return {offsets.x[x], offsets.y[y]}; }
};

// The steps add up to nothing: with an offset of 10 from 0, x goes to 10, to -10 and back to 0.
// Being relative, shakes that overlap still leave the object where it belongs.
Routine Shake(Object& shaken, Vec2 offset) {
  shaken.position += offset;
  co_await Seconds(0.1);
  shaken.position -= offset * 2;
  co_await Seconds(0.1);
  shaken.position += offset;
}

}  // namespace

// The opacity is left alone: the darkness thins as it is hit.
Routine BattleManager::EnemyFlashRed() {
  // A reference to the live colour, so the alpha read after the wait is the current one, even if a
  // hit changed it meanwhile.
  Color& color = EnemyImage().color;
  color = kWpSalmon.WithAlpha(color.a);
  co_await Seconds(kFlashSeconds);
  color = kWhite.WithAlpha(color.a);
}

Routine BattleManager::ShakeStuff() {
  const Vec2 offset = ShakeDraw().Of(kShieldShake);
  beach->scale *= kBlockZoom;
  co_await Shake(*blockButton, offset);
  // Undone by the inverse factor and not by a stored scale, so that overlapping blocks still
  // cancel out.
  beach->scale *= 1 / kBlockZoom;
}

Routine BattleManager::ShakeGirl() {
  // One draw serves both shakes, so the girl and the beach jolt in the same direction, each by its
  // own distances.
  const ShakeDraw draw;
  BlinkingSprite& blink = *girlProfile->GetInChildren<BlinkingSprite>();
  blink.SetEnabled(true);
  // Started without waiting, to run alongside the girl's shake. The blinking lasts about 0.7
  // seconds: 0.2 of shaking and 0.5 after it.
  StartRoutine(Shake(*beach, draw.Of(kScreenShake) * kPixelsPerUnit));
  co_await Shake(*girlProfile, draw.Of(kGirlShake));
  co_await Seconds(0.5);
  blink.SetEnabled(false);
}

Routine BattleManager::TimeRunningLow() {
  // matchOver is checked before each beep, so the beeps end with the match.
  for (int beep = 0; beep < kLowTimeBeeps && !matchOver; ++beep) {
    PlaySound(Sound::beep);
    co_await RealSeconds(1);
  }
}

Routine BattleManager::DoTrashTalk(bool playerWon) {
  co_await Seconds(1);
  // After a win the monster falls, and the bubble is moved down by 3 units before it speaks.
  if (playerWon) enemyBubble->object().position.y -= 3 * kPixelsPerUnit;
  enemyBubble->Say(engine().decoration.Pick(playerWon ? Kind().loseLines : Kind().winLines));
}

Routine BattleManager::PlayerWon() {
  TheMonster().Fall();
  co_await Seconds(5);
  co_await ShowWin("Victory!");
  // Hidden by DoBattle when the fight began; it returns once the result is fully shown.
  helpButton->Show();
}

Routine BattleManager::PlayerLost() {
  TheMonster().ReturnToOrigin();
  co_await Seconds(1.5);
  FadeAway(*boostBoxHP.box, 2);
  FadeAway(*boostBoxAttack.box, 2);
  FadeAway(*girlProfile, 2);
  FadeAway(*blockButton, 2);
  FadeOutWords(*blockText, 2);
  // Longer than the 2-second fades, so the button is hidden and the block text reset only after
  // both are invisible.
  co_await Seconds(2.5);
  blockButton->Hide();
  SetBlocking(false);
  TheMonster().Leave();
  co_await Seconds(3);
  co_await ShowLoss("Defeat!", "CRUMBS!");
  helpButton->Show();
}

}  // namespace nivalune
