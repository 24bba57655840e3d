/*
 * Makes a plant spit fireballs on a timer, and flies and bursts those fireballs. The plant starts
 * its fire timer at once, or first looks every half second for a runner on its level. Each shot
 * takes a hidden fireball from among its children, or spawns one if none is free, and Launch
 * clears what the last flight left behind. A hit or the end of its range makes the fireball
 * explode; when that timer runs out it is hidden, and so free for another shot.
 */
#include "world/fire_plant.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "runner/enemy_kinds.h"
#include "runner/lead_runner.h"
#include "runner/tags.h"
#include "world/mover.h"
#include "world/nearness.h"

namespace nivalune {
namespace {

constexpr float kWatchPeriod = 0.5f;
// A runner this little below the plant counts as on its level.
constexpr float kSameLevel = 0.6f;
// It fills its cheeks this long before a shot, as a warning.
constexpr float kWindUp = 0.4f;
constexpr float kExplosionLength = 0.3f;
constexpr float kExplosionDrift = 0.2f;
constexpr Vec2 kEarshot{7, 7};
constexpr Vec2 kPassing{1, 3};

}  // namespace

void RunEnemyPlant::OnStart() {
  if (facingRight) object().turn = 180;
  if (attackInterval <= 0) return;
  attackMode == AttackMode::always ? BeginAttack() : watch_.Start(kWatchPeriod, 0);
}

void RunEnemyPlant::OnPhysicsStep() {
  if (watch_.Tick()) CheckPlayerPos();
  // The warning comes on the one step that has exactly the wind-up left, so it is given once a
  // shot. A delay or interval shorter than 0.4 seconds gives none.
  if (fire_.Tick()) {
    FireFireball();
  } else if (fire_.running() && fire_.stepsLeft() == StepsIn(kWindUp)) {
    object().Need<Animator>().SetTrigger(kInhale);
  }
}

void RunEnemyPlant::OnDisable() {
  watch_.Stop();
  fire_.Stop();
}

void RunEnemyPlant::BeginAttack() {
  attacking = true;
  watch_.Stop();
  fire_.Start(attackInterval, attackDelay);
}

void RunEnemyPlant::CheckPlayerPos() {
  const LeadRunner* runner = LeadRunner::present;
  // There is no upper limit: a runner far above the plant counts too. With the plant at 3, a
  // runner at 2.5 sets it off and one at 2.3 does not.
  if (runner && object().WorldPosition().y <= runner->Position().y + kSameLevel) {
    BeginAttack();
  }
}

void RunEnemyPlant::FireFireball() {
  Object& fireball = SpareFireball();
  // A used fireball still lies where it burst, so it is brought back to the plant's own origin.
  fireball.position = {};
  fireball.Show();
  fireball.Need<RunFireball>().Launch({facingRight ? fireballSpeed : -fireballSpeed, 0});
  object().Need<Animator>().SetTrigger(kSpit);
  smokeAnim->SetTrigger(kPuffSmoke);
}

// An exploding fireball is still active and is not taken, so the children grow only to as many as
// are out at once.
Object& RunEnemyPlant::SpareFireball() {
  for (Object* child : object().children()) {
    if (child->tag == kTagFireball && !child->active()) return *child;
  }
  return object().Spawn("RunFireball", fireballPrefab);
}

void RunFireball::OnCreate() { rb_ = object().Need<Body>(); }

// Undoes Explode: without this a reused fireball would have no collider and would go on showing
// its explosion.
void RunFireball::Launch(Vec2 velocity) {
  rb_->velocity = velocity;
  flown_ = 0;
  passed_ = false;
  explosion_.Stop();
  object().Need<Collider>().SetEnabled(true);
  object().Need<Animator>().SetBool(kExplode, false);
  PlayIfHeard("fireballFlight");
}

void RunFireball::OnPhysicsStep() {
  if (explosion_.running()) {
    if (explosion_.Tick()) DisableFireball();
    return;
  }
  if (!passed_ && RunnerWithin(object(), kPassing)) {
    passed_ = true;
    // True when the two move in opposite directions. The flag is already set by now, so a ball
    // going her way stays silent for the rest of its flight.
    if (LeadRunner::present->runningRight == (rb_->velocity.x < 0)) PlayWorldSound("fireballPass");
  }
  // At speed 3 and range 6 it bursts after about two seconds.
  flown_ += std::fabs(rb_->velocity.x) * kPhysicsStep;
  if (flown_ >= range) Explode();
}

void RunFireball::OnContactBegin(const Contact& contact) {
  // It starts inside its own plant, which must not burst it, and a second hit must not start the
  // explosion over.
  if (explosion_.running() || &contact.other == object().parent()) return;
  if (HasTag(contact.other,
             {kTagBox, kTagSpikedPlatform, kTagPlayer, kTagDragon, kTagPlatform, kTagWall}) ||
      IsKindThat(contact.other, &EnemyKind::burstsFireballs)) {
    Explode();
  }
}

void RunFireball::Explode() {
  rb_->velocity *= kExplosionDrift;
  explosion_.Start(kExplosionLength);
  // Or the drifting sparks would shove boxes and enemies along.
  object().Need<Collider>().SetEnabled(false);
  object().Need<Animator>().SetBool(kExplode, true);
  PlayIfHeard("fireballExplode");
}

// Every plant of a level shoots all the time.
void RunFireball::PlayIfHeard(const std::string& sound) const {
  if (RunnerWithin(object(), kEarshot)) PlayWorldSound(sound);
}

}  // namespace nivalune
