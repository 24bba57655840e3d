// A runner's physics step, and the shine.
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "runner/lead_runner.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

constexpr float kBounceForce = 3.5f;
constexpr float kBigBounceForce = 10.5f;
constexpr float kFastFallSpeed = -5;
constexpr float kWadingShare = 0.5f;
// With less sideways speed than this a jump hangs against something.
constexpr float kHangingSpeed = 0.05f;
constexpr int kStepsToComeToRest = 3;
constexpr int kShineSteps = StepsIn(1);

}  // namespace

// A stop comes first, since it also cancels the bounces requested for this step. Falling is noted
// even when she is finished, because she may have caught the key in mid-air.
void Runner::OnPhysicsStep() {
  if (stopRequest) StopCompletely();
  if (rb->velocity.y < maxFallSpeed) NoteFalling();
  BounceIfAsked(doBounceRequest_, kBounceForce, Sound::bounce);
  // If both bounces were requested, this one runs second and its speed of 10.5 replaces the 3.5.
  BounceIfAsked(doBigBounceRequest_, kBigBounceForce, Sound::bigBounce);
  // NoteFalling may just have taken her footing away; a landing on a box gives it back for this
  // one step.
  if (std::exchange(justLandedOnBox_, false)) grounded = true;
  if (Finished()) return;

  if (grounded && teleportStatus != kTeleporting) RunOnGround();
  // Deliberately no else: a jump launched just above continues here in the same step. Launch has
  // used up the request, so one press cannot also count as the second.
  if (!grounded) MoveInAir();
  if (Lead().levelStarted && !Lead().pressedEscape && !rb->kinematic) CheckView();
}

void Runner::StopCompletely() {
  Halt();
  stopRequest = doJumpRequest = doBounceRequest_ = doBigBounceRequest_ = false;
  grounded = doJump = doShine = doDoubleJump = false;
  wasFalling_ = pushingBox_ = justLandedOnBox_ = false;
  hitUnder_ = hitSideOfPlatform_ = hitSideOfWall_ = false;
}

void Runner::NoteFalling() {
  grounded = false;
  wasFalling_ = true;
  // Continuous collision keeps a fast body from passing through thin ground. It is switched off
  // again once she rests on a platform.
  rb->continuous = true;
  if (doDoubleJump) return;
  // This pose applies even with the key in hand: at -6 she plummets, at -3 she keeps her key pose.
  // PoseAfterContact restores that pose when she is grounded.
  if (rb->velocity.y < kFastFallSpeed) {
    SetPose(Pose::kFastFall);
  } else if (!Finished()) {
    SetPose(Pose::kFall);
  }
}

void Runner::BounceIfAsked(bool& request, float force, Sound sound) {
  if (!request || Finished()) return;
  request = false;
  rb->velocity.y = force;
  SetPose(Pose::kBounce);
  PlaySound(sound);
}

void Runner::RunOnGround() {
  const bool wading = IsWadingLevel(level) && playerCol->Touches(LayerBit(kWaterLayer));
  // Written afresh in each grounded step, so wading ends as soon as she leaves the water. At 2.2
  // she wades at 1.1.
  rb->velocity.x = wading ? moveSpeed * kWadingShare : moveSpeed;
  anim->speed = wading ? kWadingShare : originalAnimSpeed;
  doJump = doDoubleJump = false;
  framesCarried_ = 0;
  if (object().layer == kIchikaLayer) physics().IgnoreLayers(kIchikaLayer, kEnemyLayer, false);
  if (!doJumpRequest) return;
  doJump = true;
  Launch(Pose::kJump);
}

void Runner::Launch(Pose pose) {
  // Set rather than added, so a jump is equally strong whether she was rising or sinking.
  rb->velocity.y = kJumpForce;
  rb->continuous = true;
  doJumpRequest = grounded = false;
  SetPose(pose);
  PlaySound(engine().decoration.Pick(kJumps));
}

void Runner::MoveInAir() {
  Vec2& velocity = rb->velocity;
  if (hitUnder_) velocity.x = moveSpeed;
  if (doJump && doJumpRequest) SecondJump();

  if (hitSideOfWall_) {
    velocity.x = moveSpeed;
  } else if (doJump && !hitSideOfPlatform_ && velocity.y < 0 &&
             std::fabs(velocity.x) < kHangingSpeed) {
    Resume();
    velocity.x = moveSpeed;
  }

  // She can come to rest on things that the contact rules do not take for ground.
  if (!Approx(velocity.y, 0) || rb->kinematic || hitUnder_) {
    // At the top of a jump the vertical speed can pass through zero for a step, so three such
    // steps in a row are needed to count as ground.
    framesStoppedY_ = 0;
  } else if (++framesStoppedY_ == kStepsToComeToRest) {
    framesStoppedY_ = 0;
    grounded = true;
    hitSideOfPlatform_ = false;
  }
  // A press in the air that started nothing is dropped, so she does not jump by herself on
  // landing.
  doJumpRequest = false;
}

void Runner::SecondJump() {
  if (!canShine || doShine) return;
  Shine();
  rb->continuous = true;
}

LayerMask Runner::ShinePasses() const { return LayerBit(kEnemyLayer) | LayerBit(kEnemyLayer2); }

void Runner::Shine() {
  // An earlier shine still counting down would otherwise end the new one too soon.
  shineCo_.Stop();
  shineCo_ = StartRoutine(ShineForASecond());
}

void Runner::EndShine() {
  shineCo_.Stop();
  // A stopped routine never reaches its own last line, so the shine is switched off here.
  SetShining(false);
}

// Counted in steps, so that it reaches equally far at every frame rate.
Routine Runner::ShineForASecond() {
  SetShining(true);
  PlaySound(Sound::shine);
  for (int step = 0; step < kShineSteps; ++step) co_await NextPhysicsStep();
  SetShining(false);
}

void Runner::SetShining(bool shining) {
  doShine = sprite->flat = shining;
  sprite->color = kWhite;
  // ShinePasses must give the same layers at the start and the end of a shine, or some collisions
  // would stay switched off.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (ShinePasses() & LayerBit(layer)) physics().IgnoreLayers(kZorineLayer, layer, shining);
  }
}

}  // namespace nivalune
