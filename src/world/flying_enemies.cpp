/*
 * Tunes radar flight for the birds and the punkies. The shared class sets how low they skim, how
 * far they climb and what they turn at, and hides a flyer that meets a bird catcher. The bird adds
 * calls that end its radar or let it sink, while the punky checks on every physics step whether it
 * has come into the runner's view, and dives when it does.
 */
#include "world/flying_enemies.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "runner/enemy_kinds.h"
#include "runner/lead_runner.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

constexpr float kDiveRate = 4;
constexpr float kDiveAboveFeet = 0.5f;
// What the camera shows, counted from the feet of a runner who faces right.
constexpr Rect kRunnersView{{-0.8125f, -5}, {4.8125f, 9}};

}  // namespace

void FlyingEnemy::OnCreate() {
  RadarFlight::OnCreate();
  if (lowFlyer) detectDistanceGround = 1;
  if (highFlyer) flyUpDistance = 1.5f;
}

void FlyingEnemy::OnTriggerEnter(Collider& other) {
  if (other.object().tag == kTagBirdCatcher) DeactivateBird();
}

bool FlyingEnemy::TurnsAt(const Object& other) const {
  return HasTag(other, {kTagWall, kTagPlatform, kTagSpikedPlatform, kTagEnemyTurner}) ||
         IsKindThat(other, &EnemyKind::turnsFlyers);
}

void RunEnemyBird::TurnOffRadarEtc() {
  radarOn = false;
  StopCheckingForObjects();
}

void RunEnemyBird::FlyDown() {
  maintainAltitude = true;
  CheckForGroundBelow();
  cruiseAltitude = 0;
}

void RunEnemyBird::DizzyRecovery() { object().Need<Animator>().SetBool(kDizzy, false); }

void RunEnemyPunky::DiveBomb() {
  flyDownRequest = diveBombing = true;
  moveSpeed = detectMoveSpeed * Forward();
  if (const LeadRunner* runner = LeadRunner::present) {
    // With the runner's feet at 2 it levels out at 2.5. Her height is read once, so it does not
    // follow her jumps.
    cruiseAltitude = runner->Position().y + kDiveAboveFeet;
  }
}

void RunEnemyPunky::OnPhysicsStep() {
  // Only the step from unseen to seen starts a dive; one that leaves the view and returns dives
  // again, to her height at that time.
  const bool wasSeen = std::exchange(seen_, InView());
  if (seen_ && !wasSeen) DiveBomb();
  FlyingEnemy::OnPhysicsStep();
}

float RunEnemyPunky::SinkRate() const { return diveBombing ? kDiveRate : FlyingEnemy::SinkRate(); }

// Asking the camera would make the dive depend on the frame rate and the shape of the screen.
bool RunEnemyPunky::InView() const {
  const LeadRunner* runner = LeadRunner::present;
  if (!runner || !runner->levelStarted) return false;
  Vec2 place = rb->Position() - runner->Position();
  // Mirrors the place for a runner who faces left, so one view serves both ways: a punky 3 to her
  // left then counts as 3 ahead.
  if (!runner->runningRight) place.x = -place.x;
  return kRunnersView.Grown(radius).Contains(place);
}

}  // namespace nivalune
