// A runner's set-up, her input and her two ends.
#include "runner/runner.h"

#include <algorithm>

#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "runner/lead_runner.h"
#include "runner/zorine2.h"

namespace nivalune {
namespace {

constexpr float kDriftSpeed = 1.5f;
constexpr float kDriftSeconds = 10;

// Sets the speed once and leaves the body to coast: 1.5 units a second for 10 seconds is 15 units.
// The body may be destroyed during the wait, hence the test before it is stopped.
Routine Drift(Ref<Body> body, float speed) {
  body->velocity = {0, speed};
  co_await Seconds(kDriftSeconds);
  if (body) body->velocity = {};
}

}  // namespace

std::vector<Runner*> RunnersPresent() {
  std::vector<Runner*> runners;
  if (LeadRunner::present) runners.push_back(LeadRunner::present);
  if (Zorine2::instance) runners.push_back(Zorine2::instance);
  return runners;
}

void Runner::OnCreate() {
  rb = object().Need<Body>();
  playerCol = object().Need<Collider>();
  anim = object().GetInChildren<Animator>();
  sprite = object().GetInChildren<SpriteRenderer>();
}

void Runner::Face(bool right) {
  runningRight = right;
  object().turn = right ? 0 : 180;
}

void Runner::Halt() {
  moveSpeed = 0;
  rb->velocity = {};
}

void Runner::SetPose(Pose pose) { anim->SetInt(kPoseParameter, static_cast<int>(pose)); }

// Only notes the press. The physics step uses it up or drops it, so a press between two steps is
// not lost, and several presses before one step count as one.
void Runner::OnFrame() {
  const auto pressed = [](Key key) { return engine().input.Pressed(key); };
  if (Gc().IsDesktop() ? std::ranges::any_of(JumpKeys(), pressed)
                       : Gc().IsTouch() && TouchedToJump()) {
    doJumpRequest = true;
  }
}

bool Runner::TouchedToJump() const { return engine().input.TouchBegan(0); }

bool Runner::TouchedHalf(bool right) {
  const int middle = engine().screen.width / 2;
  // Both players may touch in the same frame, so two fingers are tried. The middle itself belongs
  // to the right half: on a width of 800, x = 400 is right.
  for (const size_t finger : {0, 1}) {
    const Touch* touch = engine().input.TouchBegan(finger);
    if (touch && (touch->position.x >= middle) == right) return true;
  }
  return false;
}

void Runner::GotKey() {
  if (Finished()) return;
  // Set before Cleared, so that whatever that sets off finds her finished, and a later enemy
  // contact cannot kill her.
  gotKey = true;
  Halt();
  SetPose(Pose::kKey);
  Cleared();
}

void Runner::Die() {
  if (Finished()) return;
  dead = true;
  Halt();
  rb->kinematic = true;
  playerCol->SetEnabled(false);
  SetPose(Pose::kDead);
  Died();
}

void Runner::HitEnemy() {
  // Die makes the same test, but without this one a second contact would start the sinking again
  // and bring the angel back.
  if (Finished()) return;
  Die();
  // Comes after Die, which zeroes her velocity and makes her body kinematic, so the sinking speed
  // stays.
  StartRoutine(Drift(rb, -kDriftSpeed));
  angel->turn = object().turn;
  angel->SetWorldPosition(Position());
  angel->Show();
  StartRoutine(Drift(angel->Need<Body>(), kDriftSpeed));
}

bool Runner::FellOutOfLevel() const {
  return !grounded && Position().y < kLevelFloor && !sprite->InView();
}

}  // namespace nivalune
