/*
 * Animates what a blow sets off in the tap battle: the health bars, the swung weapon and the
 * letters of a knockout. A bar's DropTo only prepares a slide, which OnFrame then carries out. A
 * swing is started here and ended by its own animation, which calls back into the weapon. The
 * knockout is one routine that starts a glide for each letter and slows the shared clock
 * meanwhile.
 */
#include "adventures/tap_battle/battle_props.h"

#include "adventures/match/stagecraft.h"
#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kRedHPLerpSpeed = 3;

constexpr float kSlowMotion = 0.3f;
constexpr float kLettersMoveSpeed = 1200;
constexpr Vec2 kLetterEntry{400, 0};
constexpr float kRiseToBadge = 700;
constexpr float kBadgeLetterSize = 36;

}  // namespace

void HealthBar::Charge(float share) { current->fillAmount = red->fillAmount = share; }

void HealthBar::DropTo(float share) {
  current->fillAmount = RoundToHundredths(share);
  // Starting from where the red bar stands now lets a second blow during a slide carry on without
  // a jump.
  redStart_ = red->fillAmount;
  slide_ = 0;
}

void HealthBar::OnFrame() {
  if (slide_ >= 1) return;
  // At 3 a second, slide_ reaches 1 after about a third of a second, and the slide ends.
  slide_ += kRedHPLerpSpeed * engine().clock.delta();
  red->fillAmount = Lerp(redStart_, current->fillAmount, slide_);
}

void BattleWeapon::Swing() {
  object().Show();
  object().Need<Animator>().Play(kSwingClip);
}

void BattleWeapon::ShowSlashEffect() {
  slashEffect->sprite = engine().decoration.Pick(slashEffectSprites);
  slashEffect->object().Show();
  slashEffect->object().Need<FadeOutSprite>().Reset();
}

void BattleWeapon::StopWeaponSwinging() {
  slashEffect->object().Hide();
  object().Hide();
}

Routine Knockout::DoKO() {
  Object& k = letterK->object();
  Object& o = letterO->object();
  // Whatever runs on this clock stays slow until the routine itself sets the scale back to 1.
  engine().clock.timeScale = kSlowMotion;
  k.Show();
  StartRoutine(Glide(k, k.position + kLetterEntry, kLettersMoveSpeed));
  co_await Seconds(0.5);
  o.Show();
  StartRoutine(Glide(o, o.position - kLetterEntry, kLettersMoveSpeed));
  co_await Seconds(0.4);
  SoundManager::instance->PlaySound("koSound");
  co_await Seconds(0.1);
  engine().clock.timeScale = 1;
  co_await Seconds(0.5);
  StartRoutine(FlyToBadge(*letterK, 50));
  StartRoutine(FlyToBadge(*letterO, -50));
  co_await Seconds(0.4);
  badge->object().Need<ChangeTextColor>().Activate();
}

Routine Knockout::FlyToBadge(Text& letter, float x) {
  Object& flier = letter.object();
  flier.Need<FadeTextDis>().SetEnabled(true);
  StartRoutine(Glide(flier, {x, flier.position.y + kRiseToBadge}, kLettersMoveSpeed));
  // Scaled rather than set again in every size.
  const float smallest = kBadgeLetterSize / letter.style.size;
  // A letter set at size 180 shrinks to a scale of 36 / 180 = 0.2, where MoveTowards stops exactly
  // and so ends the loop.
  while (flier.scale.x > smallest) {
    const float step = kLettersMoveSpeed * engine().clock.delta() / letter.style.size;
    flier.scale.x = flier.scale.y = MoveTowards(flier.scale.x, smallest, step);
    co_await NextFrame();
  }
}

}  // namespace nivalune
