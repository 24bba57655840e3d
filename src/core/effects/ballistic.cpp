/*
 * Moves an object by its own velocity and spin, adding gravity and drag in each frame.
 */
#include "core/effects/ballistic.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace nivalune {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void Ballistic::PushUpwards(float force) {
  velocity += Direction(object().rotation + 90) * (force * kPhysicsStep / mass);
}

void Ballistic::Twist(float torque) { spin += Degrees(torque * kPhysicsStep / mass); }

void Ballistic::OnFrame() {
  const float delta = engine().clock.delta();
  velocity.y -= kGravity * gravityScale * delta;
  // Dividing slows without ever reversing: drag 1 over 0.1 seconds leaves 1 / 1.1, about 91%.
  velocity = velocity / (1 + drag * delta);
  spin /= 1 + drag * delta;
  object().position += velocity * delta;
  object().rotation += spin * delta;
}

}  // namespace nivalune
