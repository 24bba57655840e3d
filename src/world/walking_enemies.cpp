/*
 * Drives walkers by writing their sideways speed in the physics step, and turns them at the end of
 * their range, at a blocker or after repeated stalls. Spikeys add a timed check for edges and a
 * hop, which takes the place of that step's walking.
 */
#include "world/walking_enemies.h"

#include "engine/physics/physics.h"
#include "runner/enemy_kinds.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

// At a speed of 2, anything below 0.25 counts as stalled.
constexpr float kStalledShare = 0.125f;
constexpr int kStallsToTurn = 4;
constexpr float kHopForce = 3.3f;
constexpr float kEdgeCheckPeriod = 0.05f;
constexpr float kEdgeCheckAhead = 0.2f;
// A box never lies quite flush with its neighbour, and that seam is no edge.
constexpr float kWidestSeam = 0.1f;

}  // namespace

void RunEnemyWalker::OnPhysicsStep() {
  if (BeyondRange()) TurnBack();
  rb->velocity.x = moveSpeed;
}

void RunEnemyWalker::OnContactBegin(const Contact& contact) {
  const bool turns = HasTag(contact.other, {kTagEnemyTurner, kTagKey, kTagSpikedPlatform,
                                            kTagPlatform, kTagWall}) ||
                     IsKindThat(contact.other, &EnemyKind::turnsWalkers);
  if (turns && contact.Level()) TurnBack();
}

void RunEnemyWalker::OnContactStay(const Contact& contact) {
  const bool counts =
      HasTag(contact.other, {kTagKey, kTagWall, kTagPlatform, kTagSpikedPlatform}) ||
      (contact.Level() &&
       (contact.other.tag == kTagBox || IsKindThat(contact.other, &EnemyKind::stallsWalkers)));
  const bool stalled = rb->velocity.x * Forward() < moveSpeed * Forward() * kStalledShare;
  // The count returns to 0 in TurnBack alone, so the stalled contacts need not follow one another.
  if (counts && stalled && ++framesStopped_ >= kStallsToTurn) TurnBack();
}

void RunEnemyWalker::TurnBack() {
  Turn();
  framesStopped_ = 0;
}

void RunEnemySpikey::OnStart() { edgeCheck_.Start(kEdgeCheckPeriod); }

void RunEnemySpikey::OnPhysicsStep() {
  if (edgeCheck_.Tick()) CheckForEdge();
  // Clears the request, so that one landing on a box gives one hop.
  if (std::exchange(hopRequest_, false)) {
    rb->velocity.y = kHopForce;
  } else {
    RunEnemyWalker::OnPhysicsStep();
  }
}

void RunEnemySpikey::OnContactBegin(const Contact& contact) {
  RunEnemyWalker::OnContactBegin(contact);
  if (hopper && contact.other.tag == kTagBox && contact.FromAbove()) hopRequest_ = true;
}

void RunEnemySpikey::CheckForEdge() {
  if (OverEdge()) TurnBack();
  // The check ends for good here, as nothing but OnStart starts it.
  if (Height() <= kLevelFloor) edgeCheck_.Stop();
}

bool RunEnemySpikey::OverEdge() const {
  const auto dropsAt = [this](float ahead) {
    const Vec2 from = rb->Position() + Vec2{ahead * Forward(), -kFeetDrop};
    return !physics().CastRay(from, {0, -1}, distanceCheckAmount, kTerrainLayers);
  };
  // Rays go down 0.2 and 0.3 ahead. A narrow seam swallows one, but a real edge both.
  return dropsAt(kEdgeCheckAhead) && dropsAt(kEdgeCheckAhead + kWidestSeam);
}

}  // namespace nivalune
