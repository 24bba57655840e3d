#include "world/platforms.h"

#include "engine/math/scalar.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "runner/tags.h"
#include "world/nearness.h"

namespace nivalune {
namespace {

// A ledge that drops away loses touch with its rider for a moment, and must not bob back at her.
constexpr int kLoadLingers = 12;

// One axis for one step. At a bound only the direction changes, so it runs a step beyond.
void Shuttle(float position, float middle, float bounds, float speed, bool& rising,
             float& velocity) {
  const float at = RoundToHundredths(position);
  if (rising ? at < middle + bounds : at > middle - bounds) {
    velocity = rising ? speed : -speed;
  } else {
    rising = !rising;
  }
}

}  // namespace

void RunMovingPlatform::OnCreate() {
  rb_ = object().Need<Body>();
  originalPos_ = object().position;
  object().position += headStart;
}

void RunMovingPlatform::OnPhysicsStep() {
  if (LevelStarted()) MovePlatform();
}

void RunMovingPlatform::MovePlatform() {
  const Vec2 at = object().position;
  if (movementType == kVertical) {
    Shuttle(at.y, originalPos_.y, movementBounds, movementSpeed, movingUp, rb_->velocity.y);
  } else if (movementType == kBoth) {
    Shuttle(at.y, originalPos_.y, movementBounds2, movementSpeed2, movingUp, rb_->velocity.y);
  }
  if (movementType == kHorizontal || movementType == kBoth) {
    bool movingRight = !movingLeft;
    Shuttle(at.x, originalPos_.x, movementBounds, movementSpeed, movingRight, rb_->velocity.x);
    movingLeft = !movingRight;
  }
}

void RunSinkingPlatform::OnCreate() {
  rb_ = object().Need<Body>();
  top_ = object().position.y;
}

void RunSinkingPlatform::OnPhysicsStep() {
  const bool loaded = loadedSteps_ > 0;
  if (loaded) --loadedSteps_;
  const float y = object().position.y;
  const float next = loaded ? MoveTowards(y, top_ - depth, sinkSpeed * kPhysicsStep)
                            : MoveTowards(y, top_, riseSpeed * kPhysicsStep);
  rb_->velocity.y = (next - y) / kPhysicsStep;
}

void RunSinkingPlatform::OnContactStay(const Contact& contact) {
  if (contact.other.tag == kTagPlayer && contact.FromBelow()) loadedSteps_ = kLoadLingers;
}

}  // namespace nivalune
