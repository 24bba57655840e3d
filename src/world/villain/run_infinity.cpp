/*
 * Moves her by writing `moveSpeed` to her body in each physics step without a jump, and picks her
 * pose from the same state. Scripts set the speed, the facing and jump requests. Contacts ground
 * her, turn her at walls and restore her speed after a landing. The facing gives a new speed its
 * sign, so it must be set before StartRunning.
 */
#include "world/villain/run_infinity.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "runner/ichika.h"
#include "runner/tags.h"
#include "runner/zorine2.h"
#include "world/mover.h"
#include "world/script.h"

namespace nivalune {
namespace {

constexpr float kJumpForce = 7;
// Sinking no faster than this still counts as standing.
constexpr float kFallSpeed = -1.5f;
constexpr int kLandingSteps = 6;

}  // namespace

void RunInfinity::OnCreate() {
  instance = this;
  rb = object().Need<Body>();
  anim = object().Need<Animator>();
  sprite = object().Need<SpriteRenderer>();
  Face(runningRight);
}

void RunInfinity::Show(Action action) { anim->SetInt(kActionParameter, static_cast<int>(action)); }

void RunInfinity::Face(bool right) {
  runningRight = right;
  object().turn = right ? 0 : 180;
}

void RunInfinity::StartRunning(float runSpeed) {
  originalMoveSpeed = runSpeed;
  moveSpeed = runSpeed * Forward();
  // Rounded to tenths: 0.87 of kRunSpeed plays the run at 0.9.
  anim->speed = std::nearbyint(runSpeed / kRunSpeed * 10) / 10;
  Show(Action::kRun);
}

void RunInfinity::Stop() {
  moveSpeed = originalMoveSpeed = 0;
  anim->speed = 1;
  Show(Action::kIdle);
}

void RunInfinity::Attack() {
  attacking = true;
  Show(Action::kAttack);
}

void RunInfinity::BackToIdle() {
  attacking = false;
  Show(Action::kIdle);
}

void RunInfinity::AppearAt(Vec2 place) {
  object().position = place;
  FadeIn(object());
  TurnAround();
}

void RunInfinity::OnPhysicsStep() {
  // Only an entry counts as a hit, so it opens anew for a heroine who is already within it.
  heart->SetEnabled(Zorine2::instance && Zorine2::instance->doShine &&
                    Ichika::instance->infinityCanBeHit);
  if (landing_ > 0) --landing_;
  if (rb->velocity.y < kFallSpeed) {
    grounded = false;
    wasFalling_ = true;
    if (!attacking) Show(Action::kFall);
  }
  // A request made in the air is kept until she is grounded. The jump's own step leaves the
  // sideways velocity as it was.
  if (jumpRequest && grounded) {
    rb->velocity.y = kJumpForce;
    jumpRequest = grounded = false;
    Show(Action::kJump);
  } else {
    rb->velocity.x = moveSpeed;
  }
}

void RunInfinity::OnContactBegin(const Contact& contact) {
  const bool wall = contact.other.tag == kTagWall;
  const bool platform = HasTag(contact.other, {kTagPlatform, kTagSpikedPlatform});
  const bool ahead = contact.Level() && contact.normal.x * Forward() < 0;
  if (wall && ahead) {
    moveSpeed = -moveSpeed;
    // A speed of 0 has no direction, so she turns from the way she faces.
    Face(moveSpeed == 0 ? !runningRight : moveSpeed > 0);
  } else if (platform && ahead) {
    // Noted in the air alone. OnContactStay then stops her, until a landing clears the mark and
    // restores her speed.
    hitSideOfPlatform_ |= !grounded;
  } else if ((platform && contact.Level()) || ((wall || platform) && contact.FromAbove())) {
    grounded = true;
    hitSideOfPlatform_ = false;
    if (contact.FromAbove()) moveSpeed = originalMoveSpeed * Forward();
  }

  if (!grounded) return;
  // Clears the flag, so one fall gives one landing pose. Without a fall she goes straight to her
  // gait.
  if (!std::exchange(wasFalling_, false)) return ShowGait();
  landing_ = kLandingSteps;
  Show(Action::kLand);
}

void RunInfinity::OnContactStay(const Contact& contact) {
  const bool platform = HasTag(contact.other, {kTagPlatform, kTagSpikedPlatform, kTagBox});
  // She drops down the side instead of pressing against it.
  if (platform && contact.Level() && hitSideOfPlatform_ && !grounded) moveSpeed = 0;
  if (grounded && !attacking && landing_ == 0) ShowGait();
}

}  // namespace nivalune
