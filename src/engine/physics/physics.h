#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/system.h"

class b2ContactFilter;

namespace nivalune {

class Touches;

inline constexpr float kGravity = -9.81f;

struct RayHit {
  // None for a miss.
  Collider* collider = nullptr;
  Vec2 point;

  explicit operator bool() const { return collider != nullptr; }
};

// The world of bodies and colliders. The same calls always give the same result, bit for bit.
class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // Contacts and triggers alike, until the next scene load.
  void IgnoreLayers(int a, int b, bool ignored = true);
  bool LayersIgnored(int a, int b) const { return ignored_[a] & LayerBit(b); }

  // The nearest solid on these layers, as the last step left them; one that holds `from` counts.
  // `direction` is of length 1.
  RayHit CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers);
  // Solid or trigger; of several, the one enabled first.
  Collider* ColliderAt(Vec2 worldPoint, LayerMask layers = kAllLayers) const;

  const std::vector<Body*>& bodies() const { return bodies_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void PhysicsStep() override;
  void AfterPhysics() override;
  void SceneUnloaded() override;

 private:
  friend class Body;
  friend class Collider;
  friend class Touches;
  class Filter;

  void MakeWorld();
  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void DetachCollidersUnder(const Object& object);
  bool Meet(const Collider& a, const Collider& b) const;
  bool Touching(const Collider& collider, LayerMask layers) const;
  void Refilter(LayerMask layers);
  void SendColliders();
  void KeepRiders(const Body& carrier, float climb);
  void Receive(Body& body);

  std::unique_ptr<b2ContactFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Touches> touches_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> terrain_;
  std::array<LayerMask, kLayerCount> ignored_{};
  uint64_t collidersSeen_ = 0;
  // Some collider is waiting for its fixtures.
  bool changed_ = false;
};

// The running game's.
Physics& physics();

}  // namespace nivalune
