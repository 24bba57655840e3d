/*
 * Keeps the sign of moveSpeed, runningRight and the drawn side in step: OnCreate signs the level's
 * magnitude, and Turn flips all three together.
 */
#include "world/mover.h"

namespace nivalune {

void Mover::OnCreate() {
  rb = object().Need<Body>();
  home_ = object().position.x;
  moveSpeed *= Forward();
  Face();
}

bool Mover::BeyondRange() const {
  return range > 0 && (object().position.x - home_) * Forward() >= range;
}

void Mover::Turn() {
  moveSpeed = -moveSpeed;
  runningRight = !runningRight;
  Face();
}

void Mover::Face() { object().turn = runningRight == drawnFacingRight_ ? 0 : 180; }

}  // namespace nivalune
