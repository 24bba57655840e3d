// What ground, walls and boxes do to a runner.
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/physics/physics.h"
#include "runner/runner.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

// Held below this share of her speed for so many resting contacts, she gives up and stands.
constexpr float kStallShare = 0.125f;
constexpr int kStallContacts = 5;
constexpr int kCarriedContacts = 10;

// The rays that look for a wall ahead, from her feet.
constexpr float kReach = 0.34f;
constexpr float kAnkle = 0.05f;
constexpr float kBrow = 0.64f;
constexpr float kSole = 0.02f;

}  // namespace

bool Runner::IsPlatform(const Object& other) {
  return other.tag == kTagPlatform || other.tag == kTagBox || other.tag == kTagSpikedPlatform;
}

bool Runner::Ahead(const Contact& contact) const {
  return contact.Level() && contact.normal.x * Heading() < 0;
}

bool Runner::Behind(const Contact& contact) const { return contact.Level() && !Ahead(contact); }

void Runner::MeetPlatform(const Contact& contact) {
  const bool box = contact.other.tag == kTagBox;
  hitSideOfWall_ = false;
  if (Ahead(contact)) {
    if (!grounded) {
      hitUnder_ = false;
      hitSideOfPlatform_ = true;
    }
    if (box) PlaySound(Sound::boxScrape);
    return;
  }
  if (Behind(contact)) {
    Ground();
  } else if (contact.FromAbove()) {
    Land();
  } else if (contact.FromBelow() && contact.other.tag == kTagSpikedPlatform) {
    HitEnemy();
  } else if (contact.FromBelow()) {
    hitUnder_ = true;
  }
  if (box && grounded) justLandedOnBox_ = true;
}

void Runner::MeetWall(const Contact& contact) {
  if (Ahead(contact)) {
    if (!grounded) hitSideOfWall_ = true;
    framesStopped_ = 0;
    moveSpeed = -moveSpeed;
    Face(moveSpeed == 0 ? !runningRight : moveSpeed > 0);
    if (moveSpeed == 0) Resume();
    PlaySound(Sound::turnAround);
  } else if (contact.FromAbove()) {
    hitSideOfWall_ = false;
    Land();
  } else if (contact.FromBelow()) {
    hitUnder_ = true;
  }
}

void Runner::Ground() {
  grounded = true;
  hitUnder_ = hitSideOfPlatform_ = false;
}

void Runner::Land() {
  Ground();
  gotKey ? Halt() : Resume();
}

void Runner::PoseAfterContact() {
  if (gotKey) moveSpeed = 0;
  // After a key caught high in the air she would go on plummeting where she stands.
  if (gotKey && grounded && std::exchange(wasFalling_, false)) SetPose(Pose::kKey);
  if (Finished() || !grounded) return;
  if (std::exchange(wasFalling_, false)) {
    SetPose(doDoubleJump ? Pose::kDoubleJumpLanding : Pose::kLand);
  } else if (moveSpeed != 0) {
    SetPose(Pose::kRun);
  } else {
    SetPose(Pose::kStand);
    pushingBox_ = false;
  }
}

void Runner::OnContactStay(const Contact& contact) {
  const Object& other = contact.other;
  if (IsPlatform(other)) RestOnPlatform(contact);
  if (gotKey) moveSpeed = 0;
  if (Finished() || !grounded) return;
  if (moveSpeed == 0) return SetPose(Pose::kStand);

  if (other.tag == kTagBox && Ahead(contact) && rb->velocity.x * Heading() > 0) {
    SetPose(Pose::kPush);
    pushingBox_ = true;
  } else if (!pushingBox_ && teleportStatus != kTeleporting) {
    SetPose(Pose::kRun);
  }
  if (other.tag == kTagDragon && Approx(moveSpeed, other.Need<Body>().velocity.x)) RideOnDragon();
}

// She can lose her footing on a lift without ever leaving it. No new contact would land her then,
// and she would ride on for ever, unable to jump.
void Runner::LandIfCarried() {
  if (grounded || rb->velocity.y < maxFallSpeed || ++framesCarried_ < kCarriedContacts) return;
  Land();
  PoseAfterContact();
}

void Runner::RestOnPlatform(const Contact& contact) {
  if (contact.FromAbove()) LandIfCarried();
  if (contact.Level() && hitSideOfPlatform_) {
    if (!grounded) moveSpeed = 0;
  } else if (contact.Level() || contact.FromAbove()) {
    ResumeIfFree();
  }
  if (!grounded) return;
  rb->continuous = false;
  const bool stalled = (rb->velocity.x - moveSpeed * kStallShare) * Heading() < 0;
  if (stalled && ++framesStopped_ == kStallContacts) {
    moveSpeed = 0;
    framesStopped_ = 0;
  }
}

void Runner::OnContactEnd(const Contact& contact) {
  framesStopped_ = 0;
  if (contact.other.tag != kTagBox) return;
  ResumeIfFree();
  pushingBox_ = false;
}

void Runner::ResumeIfFree() {
  const bool standing = grounded && moveSpeed == 0 && Approx(rb->velocity.x, 0);
  if (standing && !Finished() && !PlatformsOrWallsInFrontOfMe()) Resume();
}

// Boxes never block: a standing runner starts into one and pushes it.
bool Runner::PlatformsOrWallsInFrontOfMe() const {
  const Vec2 feet = Position();
  const auto blocked = [&](float height, int layer) {
    const RayHit hit =
        physics().CastRay(feet + Vec2{0, height}, {Heading(), 0}, kReach, LayerBit(layer));
    return hit && hit.collider->object().tag != kTagBox;
  };
  for (const float height : {kAnkle, kBrow}) {
    if (blocked(height, kGroundLayer) || blocked(height, kWallLayer)) return true;
  }
  return physics().CastRay(feet, {0, -1}, kSole, LayerBit(kWallLayer)) &&
         blocked(-kAnkle, kGroundLayer);
}

void Runner::ArriveOnDragon() {
  if (teleportStatus == kTeleported) {
    SetPose(Pose::kRide);
  } else if (teleportStatus == kNotTeleported) {
    SetPose(Pose::kKey);
    teleportStatus = kTeleporting;
  }
}

}  // namespace nivalune
