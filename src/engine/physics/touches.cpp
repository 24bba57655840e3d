/*
 * Rebuilds the list of touching pairs after a physics step and reports how it differs from the
 * list before. Gather moves the old list to before_, fills now_ from the library's contacts and
 * from its own tests for kinematic bodies, then sorts it and keeps one touch for each key. Report
 * and RidersOf count on that order, so they come after Gather. Touches refer to their colliders
 * through Ref, which is checked before use, since a collider may be gone by the time of the
 * report.
 */
#include "engine/physics/touches.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

// A new contact that parts faster than this was only brushed on the way out, like the next floor
// at a jump from a seam.
constexpr float kParting = 0.5f;

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// The library collides an edge with a polygon, and either with a circle, only in that order.
int Rank(const b2FixtureProxy& proxy) {
  const b2Shape::Type type = proxy.fixture->GetType();
  return type == b2Shape::e_chain ? 0 : type == b2Shape::e_polygon ? 1 : 2;
}

// Needs Rank(a) <= Rank(b). At most one of the two casts succeeds; for two chains neither does,
// and the manifold stays empty, which means no touch.
b2Manifold Collide(const b2FixtureProxy& a, const b2FixtureProxy& b) {
  const b2Shape* first = a.fixture->GetShape();
  const b2Transform& at = a.fixture->GetBody()->GetTransform();
  const b2Transform& bt = b.fixture->GetBody()->GetTransform();
  const auto* polygon = dynamic_cast<const b2PolygonShape*>(b.fixture->GetShape());
  const auto* circle = dynamic_cast<const b2CircleShape*>(b.fixture->GetShape());
  b2Manifold manifold{};
  if (first->GetType() == b2Shape::e_chain) {
    b2EdgeShape edge;
    // A chain is collided one edge at a time, and the proxy's child index says which.
    static_cast<const b2ChainShape*>(first)->GetChildEdge(&edge, a.childIndex);
    if (polygon) b2CollideEdgeAndPolygon(&manifold, &edge, at, polygon, bt);
    if (circle) b2CollideEdgeAndCircle(&manifold, &edge, at, circle, bt);
  } else if (first->GetType() == b2Shape::e_polygon) {
    const auto* own = static_cast<const b2PolygonShape*>(first);
    if (polygon) b2CollidePolygons(&manifold, own, at, polygon, bt);
    if (circle) b2CollidePolygonAndCircle(&manifold, own, at, circle, bt);
  } else {
    b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(first), at, circle, bt);
  }
  return manifold;
}

}  // namespace

void Touches::Gather(const Physics& physics) {
  // Swapping keeps the memory of both lists for the next step.
  before_.swap(now_);
  now_.clear();
  for (b2Contact* contact = physics.world_->GetContactList(); contact;
       contact = contact->GetNext()) {
    // The library also lists pairs whose boxes overlap while the shapes are still apart.
    if (!contact->IsTouching()) continue;
    const b2Fixture& a = *contact->GetFixtureA();
    const b2Fixture& b = *contact->GetFixtureB();
    if (a.IsSensor() || b.IsSensor()) {
      AddOverlap(a, b);
    } else {
      b2WorldManifold found;
      contact->GetWorldManifold(&found);
      AddSolid(a, b, ToVec(found.points[0]), ToVec(found.normal));
    }
  }
  for (const Collider* collider : physics.colliders_) {
    // Searches start from solids only; a trigger is met when a solid's search finds it.
    if (collider->body_ && collider->body_->kinematic && !collider->trigger()) {
      GatherKinematic(physics, *collider);
    }
  }
  // Touches with the same key differ by point, and the one with the lowest x, then y, comes first
  // and is kept. So the point does not hang on the order in which they were found, and a pair
  // found from both sides counts once.
  std::ranges::sort(now_, [](const Touch& a, const Touch& b) {
    return std::tie(a.key, a.point.x, a.point.y) < std::tie(b.key, b.point.x, b.point.y);
  });
  now_.erase(std::ranges::unique(now_, {}, &Touch::key).begin(), now_.end());
}

// The library pairs only dynamic bodies, yet a flyer has to turn at walls and enter zones.
void Touches::GatherKinematic(const Physics& physics, const Collider& collider) {
  struct Search {
    Touches& touches;
    const Physics& physics;
    const b2BroadPhase& tree;
    b2FixtureProxy own;

    bool QueryCallback(int id) {
      const auto& other = *static_cast<const b2FixtureProxy*>(tree.GetUserData(id));
      const b2Body* body = other.fixture->GetBody();
      // Pairs with a dynamic body are in the library's contact list already.
      if (body != own.fixture->GetBody() && body->GetType() != b2_dynamicBody &&
          physics.Meet(Collider::Of(own.fixture), Collider::Of(other.fixture))) {
        touches.Test(own, other);
      }
      // True goes on with the search; false would end it at the first find.
      return true;
    }
  };
  const b2BroadPhase& tree = physics.world_->GetContactManager().m_broadPhase;
  for (b2Fixture* fixture : collider.fixtures_) {
    // Child 0 is the whole of a polygon or circle, but just the first edge of a chain.
    Search search{*this, physics, tree, {.fixture = fixture, .childIndex = 0}};
    tree.Query(&search, fixture->GetAABB(0));
  }
}

void Touches::Test(const b2FixtureProxy& a, const b2FixtureProxy& b) {
  // Swaps at most once, as equal ranks pass.
  if (Rank(a) > Rank(b)) return Test(b, a);
  const b2Manifold manifold = Collide(a, b);
  // The tree compares boxes only, so a find may still be no touch.
  if (manifold.pointCount == 0) return;
  if (a.fixture->IsSensor() || b.fixture->IsSensor()) return AddOverlap(*a.fixture, *b.fixture);
  b2WorldManifold found;
  found.Initialize(&manifold, a.fixture->GetBody()->GetTransform(), a.fixture->GetShape()->m_radius,
                   b.fixture->GetBody()->GetTransform(), b.fixture->GetShape()->m_radius);
  AddSolid(*a.fixture, *b.fixture, ToVec(found.points[0]), ToVec(found.normal));
}

void Touches::AddSolid(const b2Fixture& a, const b2Fixture& b, Vec2 point, Vec2 normal) {
  Collider& first = Collider::Of(&a);
  Collider& second = Collider::Of(&b);
  // The lower serial goes first, so that a pair has the same key whichever way round it was found.
  // The normal turns with it, to point from the first to the second still.
  if (first.object().serial() > second.object().serial()) return AddSolid(b, a, point, -normal);

  // The contact as the second object feels it. Where it is level, a normal of (-1, 0) puts the
  // second on the left.
  const Contact felt{first.object(), point, normal};
  const Side side = felt.FromAbove()   ? Side::kAbove
                    : felt.FromBelow() ? Side::kBelow
                    : !felt.Level()    ? Side::kSlanted
                    : normal.x < 0     ? Side::kLeft
                                       : Side::kRight;
  const Key key{side, first.object().serial(), second.object().serial()};
  const bool fresh = !Holds(before_, key);
  const Vec2 relative = ToVec(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity());
  // Above 0 the two are parting. A body that leaves a floor at speed 5 along the normal (0, 1)
  // gives 5, over the limit, and is dropped; as it is not stored, it is fresh again next step. A
  // touch that was held before is kept at any speed.
  if (fresh && Dot(relative, normal) > kParting) return;
  now_.push_back({key, first, second, point, normal, fresh});
}

// Expects one sensor and one solid, and swaps them if need be to put the sensor first.
void Touches::AddOverlap(const b2Fixture& a, const b2Fixture& b) {
  if (b.IsSensor()) return AddOverlap(b, a);
  Collider& trigger = Collider::Of(&a);
  Collider& solid = Collider::Of(&b);
  const Key key{Side::kInside, trigger.number_, solid.number_};
  now_.push_back({key, trigger, solid, {}, {}, !Holds(before_, key)});
}

void Touches::Report() {
  for (const Touch& touch : before_) {
    // An end needs both colliders to exist but not to be live, so one that has stopped running is
    // still told of it.
    if (touch.first && touch.second && !Holds(now_, touch.key)) {
      Tell(touch, &Behaviour::OnContactEnd, &Behaviour::OnTriggerExit);
    }
  }
  for (const Touch& touch : now_) {
    if (touch.fresh && Live(touch)) {
      Tell(touch, &Behaviour::OnContactBegin, &Behaviour::OnTriggerEnter);
    }
  }
  for (const Touch& touch : now_) {
    // Overlaps must stay out, as there is no trigger method to call here.
    if (!touch.fresh && touch.key.side != Side::kInside && Live(touch)) {
      Tell(touch, &Behaviour::OnContactStay, nullptr);
    }
  }
}

// An earlier report of the same step may have taken either of them away.
bool Touches::Live(const Touch& touch) {
  const auto live = [](const Collider* collider) {
    return collider && collider->running() && !collider->object().doomed();
  };
  return live(touch.first) && live(touch.second);
}

void Touches::Tell(const Touch& touch, void (Behaviour::*contact)(const Contact&),
                   void (Behaviour::*trigger)(Collider&)) {
  const auto tell = [&](Collider& told, Collider& other, Vec2 normal) {
    told.object().Tell([&](Behaviour& behaviour) {
      if (touch.key.side == Side::kInside) {
        (behaviour.*trigger)(other);
      } else {
        (behaviour.*contact)({other.object(), touch.point, normal});
      }
    });
  };
  // Each side is given the normal that points towards itself: with (0, 1) from first to second,
  // the second hears (0, 1) and the first (0, -1).
  tell(*touch.first, *touch.second, -touch.normal);
  tell(*touch.second, *touch.first, touch.normal);
}

// The list must be sorted by key. While Gather is filling now_ it is not, so only before_ is asked
// then.
bool Touches::Holds(const std::vector<Touch>& touches, const Key& key) {
  return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

// The collider may be on either side of a touch, and the order by key does not help to find it, so
// the whole list is searched.
bool Touches::Any(const Collider& collider, LayerMask layers) const {
  return std::ranges::any_of(now_, [&](const Touch& touch) {
    const Collider* other = touch.first == &collider    ? touch.second.get()
                            : touch.second == &collider ? touch.first.get()
                                                        : nullptr;
    return other && other->running() && (layers & LayerBit(other->layer_));
  });
}

std::vector<Body*> Touches::RidersOf(const Body& carrier) const {
  std::vector<Body*> riders;
  for (const Touch& touch : now_) {
    // The side leads the key, and these two are its lowest values, so the first touch with another
    // side ends the search.
    if (touch.key.side != Side::kAbove && touch.key.side != Side::kBelow) break;
    if (!Live(touch)) continue;
    Body* lower = touch.first->body_;
    Body* upper = touch.second->body_;
    // With kAbove the second lies on the first; with kBelow it is the other way round.
    if (touch.key.side == Side::kBelow) std::swap(lower, upper);
    if (lower == &carrier && upper) riders.push_back(upper);
  }
  return riders;
}

}  // namespace nivalune
