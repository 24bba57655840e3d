#pragma once

#include <compare>
#include <vector>

#include "engine/physics/collider.h"

struct b2FixtureProxy;
struct b2Manifold;

namespace nivalune {

class Physics;

// What touches what after each step, and the reports that follow from the change. The library's
// own listener is of no use: it ends and begins contacts that never stopped.
class Touches {
 public:
  void Gather(const Physics& physics);
  // Ends, then begins, then stays, each in a fixed order.
  void Report();

  bool Any(const Collider& collider, LayerMask layers) const;
  std::vector<Body*> RidersOf(const Body& carrier) const;

 private:
  // Where the second of a pair lies, seen from the first.
  enum class Side { kAbove, kBelow, kLeft, kRight, kSlanted, kInside };

  // Solids count by object and side: by edge, a step in the floor is met anew at every corner;
  // by object alone it is never met. Triggers count by collider.
  struct Key {
    Side side;
    uint64_t first;
    uint64_t second;

    auto operator<=>(const Key&) const = default;
  };

  struct Touch {
    Key key;
    Ref<Collider> first;
    Ref<Collider> second;
    Vec2 point;
    // From the first to the second.
    Vec2 normal;
    bool fresh = false;
  };

  void GatherKinematic(const Physics& physics, const Collider& collider);
  void Test(const b2FixtureProxy& a, const b2FixtureProxy& b);
  void AddSolid(const b2Fixture& a, const b2Fixture& b, Vec2 point, Vec2 normal);
  void AddOverlap(const b2Fixture& a, const b2Fixture& b);
  static bool Holds(const std::vector<Touch>& touches, const Key& key);
  static bool Live(const Touch& touch);
  static void Tell(const Touch& touch, void (Behaviour::*contact)(const Contact&),
                   void (Behaviour::*trigger)(Collider&));

  // Both sorted by key.
  std::vector<Touch> now_;
  std::vector<Touch> before_;
};

}  // namespace nivalune
