/*
 * Keeps a game object and its Box2D body in agreement. Before a step, Send writes the object's
 * place, the public fields and the gathered forces to the handle; afterwards Receive reads place,
 * speed and sleep back. Smooth then shifts only the drawn position, for frames that fall between
 * steps.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace nivalune {

Vec2 Body::Position() const { return object().WorldPosition(); }

void Body::Push(Vec2 force) {
  force_ += force;
  Wake();
}

void Body::Twist(float torque) {
  torque_ += torque;
  Wake();
}

void Body::Sleep() {
  asleep_ = true;
  velocity = force_ = {};
  spin = torque_ = 0;
}

void Body::OnEnable() { physics().Add(*this); }

void Body::OnDisable() {
  physics().Remove(*this);
  lastMotion_ = object().drawOffset = {};
}

// Without inertia the simulated body stays at angle 0, and the object's rotation goes into the
// shapes of its colliders instead.
float Body::Angle() const { return inertia > 0 ? Radians(object().rotation) : 0; }

void Body::Send() {
  const Vec2 at = Position();
  if (at != placed_ || object().rotation != placedRotation_) {
    handle_->SetTransform({at.x, at.y}, Angle());
    placed_ = at;
    placedRotation_ = object().rotation;
  }
  if (parent_ != object().parent()) {
    parent_ = object().parent();
    outer_ = parent_->GetInParents<Body>();
  }
  handle_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  SendMass();
  handle_->SetBullet(continuous);
  handle_->SetGravityScale(gravityScale);
  if (velocity != Vec2{}) Wake();
  // Comes before speed and force, because putting a Box2D body to sleep clears both.
  handle_->SetAwake(!asleep_);
  handle_->SetLinearVelocity({velocity.x, velocity.y});
  handle_->SetAngularVelocity(inertia > 0 ? Radians(spin) : 0);
  handle_->ApplyForceToCenter({force_.x, force_.y}, false);
  handle_->ApplyTorque(torque_, false);
  force_ = {};
  torque_ = 0;
}

// The library works the mass out anew whenever a type or a fixture changes.
void Body::SendMass() {
  if (kinematic || (handle_->GetMass() == mass && handle_->GetInertia() == inertia)) return;
  const b2MassData data{mass, {0, 0}, inertia};
  handle_->SetMassData(&data);
}

void Body::Receive() {
  const b2Vec2 at = handle_->GetPosition();
  const b2Vec2 speed = handle_->GetLinearVelocity();
  velocity = {speed.x, speed.y};
  asleep_ = !handle_->IsAwake();
  if (inertia > 0) {
    spin = Degrees(handle_->GetAngularVelocity());
    placedRotation_ = object().rotation = Degrees(handle_->GetAngle());
  }
  // Send has already taken any teleport into placed_, so lastMotion_ covers the step alone.
  const Vec2 before = placed_;
  // Left alone at rest, so that rounding cannot make it creep in its parent's space.
  if (!asleep_ || outer_) object().SetWorldPosition({at.x, at.y});
  // Read back rather than copied from `at`, or rounding in SetWorldPosition would look like a
  // teleport to the next Send.
  placed_ = Position();
  lastMotion_ = placed_ - before;
}

void Body::Smooth(float stepFraction) {
  // A carried body counts only its motion relative to the outer one. With a motion of 4 and a
  // fraction of 0.25 the offset is 4 * (0.25 - 1) = -3, a quarter of the way along.
  const Vec2 motion = outer_ ? lastMotion_ - outer_->lastMotion_ : lastMotion_;
  object().drawOffset =
      motion == Vec2{}
          ? motion
          : object().parent()->WorldMatrix().Inverse().Vector(motion * (stepFraction - 1));
}

}  // namespace nivalune
