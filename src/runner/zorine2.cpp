/*
 * Runs the partner beside Ichika and passes her outcomes on: a clear becomes the lead's GotKey and
 * a death the lead's HitEnemy. Lead() dereferences Ichika::instance, so Ichika must exist before a
 * hook that uses it runs. Pickups go through a routine that waits one physics step before the base
 * class counts them.
 */
#include "runner/zorine2.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/graphics/sprite_renderer.h"
#include "runner/ichika.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

// Leaving the view this close to Ichika, she has only jumped over its top.
constexpr float kBesideIchika = 0.9f;
constexpr Vec2 kOutOfSight{-200, -200};

}  // namespace

void Zorine2::OnCreate() {
  Runner::OnCreate();
  instance = this;
  level = Gc().selectedGirlID;
  maxFallSpeed = FallThreshold(level);
  canShine = level == kFinalLevel;
}

LeadRunner& Zorine2::Lead() { return *Ichika::instance; }

std::span<const Key> Zorine2::JumpKeys() const {
  static constexpr Key kKeys[] = {Key::kSpace, Key::kMouse1,     Key::kMouse2, Key::kX,
                                  Key::kS,     Key::kRightArrow, Key::kXboxX,  Key::kXboxB};
  return kKeys;
}

void Zorine2::RaiseBow() {
  SetPose(Pose::kKey);
  fakeKizunaBow100->Show();
}

LayerMask Zorine2::ShinePasses() const { return Runner::ShinePasses() | LayerBit(kInfinityLayer); }

void Zorine2::RideOnDragon() { level == kFinalLevel ? ArriveOnDragon() : RideDragon(); }

void Zorine2::Take(Pickup kind, Object& item) { StartRoutine(TakeIfNotTaken(kind, item)); }

// Ichika has first pick of what both touch in one step.
Routine Zorine2::TakeIfNotTaken(Pickup kind, Ref<Object> item) {
  // The item can vanish during the wait, so it is held as a Ref and tested again afterwards.
  co_await NextPhysicsStep();
  // After a death or the clear the tallies are settled.
  if (item && !item->doomed() && !Finished()) Runner::Take(kind, *item);
}

void Zorine2::TouchedOther(Object& other) {
  if (other.tag == kTagInfinity && !doShine) HitEnemy();
}

void Zorine2::EnteredOther(Object& zone) {
  if (zone.tag == kTagDeathZone && !Lead().gotKey) {
    Die();
  } else if (zone.tag == kTagInfinityHeart && doShine) {
    PlaySound(Sound::fireballExtinguish);
    Ichika::instance->InfinityHit(*zone.parent());
  }
}

void Zorine2::Cleared() { Lead().GotKey(); }

void Zorine2::Died() { Lead().HitEnemy(); }

void Zorine2::CheckView() {
  // The exchange stores the new visibility and returns the previous one, so starting out of view
  // does not kill her; going from in view to out of view can. At 0.5 from Ichika she lives, at 1.2
  // she dies.
  const bool wasInView = std::exchange(inView_, sprite->InView());
  const bool apart = std::fabs(Position().x - Lead().Position().x) > kBesideIchika;
  if (!FellOutOfLevel() && !(wasInView && !inView_ && apart)) return;
  object().position += kOutOfSight;
  Die();
}

}  // namespace nivalune
