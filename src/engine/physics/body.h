#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

class b2Body;

namespace nivalune {

enum class Motion {
  // Falls, and is stopped and pushed by solids.
  kDynamic,
  // Goes where its velocity says, through everything, but is told of what it touches.
  kKinematic,
};

// Moves its object in each physics step, with the colliders on the object and its descendants.
// Every field may be written at any time; to teleport, move the object.
class Body : public Behaviour {
 public:
  explicit Body(Motion motion = Motion::kDynamic) : kinematic(motion == Motion::kKinematic) {}

  // Units a second, in the world.
  Vec2 velocity;
  bool kinematic;
  float gravityScale = 1;
  float mass = 1;
  // Resistance to turning. At 0 the body never turns.
  float inertia = 0;
  // Degrees a second, anticlockwise.
  float spin = 0;
  // Also catches fast passes through other dynamic bodies; terrain is never passed through.
  bool continuous = false;

  Vec2 Position() const;
  // Both act for one step: on mass 1, a force of 50 adds one unit a second.
  void Push(Vec2 force);
  void Twist(float torque);

  // A sleeping body has no speed and does not fall.
  bool asleep() const { return asleep_; }
  void Sleep();
  void Wake() { asleep_ = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Collider;

  // Hands this side's changes to the simulation, and takes the step's result back.
  void Send();
  void Receive();
  void SendMass();
  void Smooth(float stepFraction);
  float Angle() const;

  b2Body* handle_ = nullptr;
  // Where the last step left the object: any other place is a teleport.
  Vec2 placed_;
  float placedRotation_ = 0;
  Vec2 lastMotion_;
  Vec2 force_;
  float torque_ = 0;
  // The nearest ancestor's body, which has to be placed before this one.
  Ref<Body> outer_;
  Object* parent_ = nullptr;
  bool asleep_ = false;
};

}  // namespace nivalune
