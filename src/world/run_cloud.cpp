/*
 * Rewrites the velocity on each step after sighting and start, so a changed moveSpeed or
 * movingRight acts at the next one and vertical speed stays zero.
 */
#include "world/run_cloud.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "runner/tags.h"
#include "world/nearness.h"

namespace nivalune {

void RunCloud::OnCreate() { rb_ = object().Need<Body>(); }

void RunCloud::OnPhysicsStep() {
  if (moveCloud_ && LevelStarted()) {
    rb_->velocity = {movingRight ? moveSpeed : -moveSpeed, 0};
  }
}

void RunCloud::OnTriggerEnter(Collider& other) {
  if (other.object().tag == kTagBirdCatcher) object().Hide();
}

}  // namespace nivalune
