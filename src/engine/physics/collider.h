#pragma once

#include "engine/math/affine.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace nivalune {

class Body;

struct ColliderOptions {
  // A trigger stops nothing. It is entered by the solid colliders of bodies, and both are told.
  bool trigger = false;
  // A pair rubs with the geometric mean of the two, so 0 slides on anything.
  float friction = 0.4f;
  // The layers that it meets at all.
  LayerMask meets = kAllLayers;
};

// Gives its object a form. It moves with the body of its object or of the nearest ancestor;
// with none it stands where the object is put. Contacts go to the behaviours of its own object.
// It follows the object's scale and mirror, so put wobbling looks on a child.
class Collider : public Behaviour {
 public:
  explicit Collider(Shape shape, ColliderOptions options = {})
      : shape_(std::move(shape)), options_(options) {}

  const Shape& shape() const { return shape_; }
  bool trigger() const { return options_.trigger; }
  void SetFriction(float friction);

  Rect WorldBounds() const;
  bool Contains(Vec2 worldPoint) const;
  // Whether the last step found it touching, or inside, a collider on one of these layers.
  bool Touches(LayerMask layers) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Touches;

  static Collider& Of(const b2Fixture* fixture);

  // Brings the simulation's copy up to date, given the object's world matrix.
  void Send(b2World& world, const Affine& matrix);
  void Attach(b2World& world, const Affine& matrix);
  void Detach();
  // From the object's space to that of the simulated body.
  Affine ToHolder(const Affine& matrix) const;
  void AddFixtures();
  void AddPolygon(const std::vector<Vec2>& corners);
  void AddFixture(const b2Shape& form);

  Shape shape_;
  ColliderOptions options_;
  // Orders the reports.
  uint64_t number_ = 0;
  // None while detached. It is the collider's own unless there is a `body_`.
  b2Body* holder_ = nullptr;
  Body* body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  // What the fixtures were made from.
  Affine sent_;
  Affine toHolder_;
  const Object* parent_ = nullptr;
  int layer_ = 0;
};

}  // namespace nivalune
