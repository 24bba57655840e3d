/*
 * Owns the Box2D world and the lists of enabled bodies and colliders, and runs the physics step.
 * PhysicsStep slows riders, sends bodies and then colliders, steps the world, takes the results
 * back and has the touches gathered and reported. Bodies go before colliders because a collider's
 * place is reckoned from its body's. Adding or removing a body detaches the colliders that depend
 * on it; they attach again at the next send, which CastRay brings forward if something has
 * changed.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/touches.h"

namespace nivalune {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A rider that rises this much faster than its carrier has jumped.
constexpr float kJumpedOff = 0.5f;

}  // namespace

// Asks the game's layers instead of the library's sixteen categories.
class Physics::Filter : public b2ContactFilter {
 public:
  explicit Filter(const Physics& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics_.Meet(Collider::Of(a), Collider::Of(b));
  }

 private:
  const Physics& physics_;
};

Physics& physics() { return engine().Get<Physics>(); }

Physics::Physics()
    : filter_(std::make_unique<Filter>(*this)), touches_(std::make_unique<Touches>()) {
  MakeWorld();
}

void Physics::MakeWorld() {
  world_ = std::make_unique<b2World>(b2Vec2{0, kGravity});
  world_->SetContactFilter(filter_.get());
  // Leaves sleep to Body::Sleep; a body the library put to rest would come back from Receive as
  // asleep.
  world_->SetAllowSleeping(false);
}

Physics::~Physics() = default;

void Physics::IgnoreLayers(int a, int b, bool ignored) {
  // The bits below are flipped, not set, so a call that changes nothing has to stop here. A layer
  // paired with itself has one bit, which a second flip would undo.
  if (LayersIgnored(a, b) == ignored) return;
  ignored_[a] ^= LayerBit(b);
  if (a != b) ignored_[b] ^= LayerBit(a);
  Refilter(LayerBit(a));
}

void Physics::Refilter(LayerMask layers) {
  for (Collider* collider : colliders_) {
    if (!(layers & LayerBit(collider->layer_))) continue;
    for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
  }
}

bool Physics::Meet(const Collider& a, const Collider& b) const {
  // A trigger needs a solid with a body on the other side: it meets neither another trigger nor a
  // solid that has none.
  if (a.trigger() && (b.trigger() || !b.body_)) return false;
  if (b.trigger() && !a.body_) return false;
  return (a.options_.meets & LayerBit(b.layer_)) && (b.options_.meets & LayerBit(a.layer_)) &&
         !LayersIgnored(a.layer_, b.layer_);
}

bool Physics::Touching(const Collider& collider, LayerMask layers) const {
  return touches_->Any(collider, layers);
}

RayHit Physics::CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers) {
  if (changed_) SendColliders();

  struct Search : b2RayCastCallback, b2QueryCallback {
    LayerMask layers;
    Vec2 from;
    RayHit hit;

    bool Wanted(const Collider& collider) const {
      return !collider.trigger() && (layers & LayerBit(collider.layer_));
    }
    // Finds a solid that the ray starts in, which the library's ray cast does not report.
    // Returning false ends the query at the first hit.
    bool ReportFixture(b2Fixture* fixture) override {
      Collider& collider = Collider::Of(fixture);
      if (Wanted(collider) && fixture->TestPoint({from.x, from.y})) hit = {&collider, from};
      return !hit;
    }
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2&, float part) override {
      constexpr float kPassThrough = -1;
      if (!Wanted(Collider::Of(fixture))) return kPassThrough;
      hit = {&Collider::Of(fixture), {at.x, at.y}};
      // Shortens the ray to this hit, so later reports can only be nearer and the last one stored
      // is the closest.
      return part;
    }
  } search;
  search.layers = layers;
  search.from = from;

  // Terrain without a body is made of hollow outlines, in which TestPoint finds nothing, so the
  // shape itself is asked.
  for (Collider* terrain : terrain_) {
    if (search.Wanted(*terrain) && terrain->Contains(from)) return {terrain, from};
  }
  const b2Vec2 start{from.x, from.y};
  world_->QueryAABB(&search, {start, start});
  const Vec2 to = from + direction * length;
  // The library does not accept a ray of no length.
  if (!search.hit && to != from) world_->RayCast(&search, start, {to.x, to.y});
  return search.hit;
}

// Uses the objects' present layers and matrices, not the fixtures, so it needs no send. Unlike
// CastRay it finds triggers too; of several matches the first in the list wins.
Collider* Physics::ColliderAt(Vec2 worldPoint, LayerMask layers) const {
  for (Collider* collider : colliders_) {
    if ((layers & LayerBit(collider->object().layer)) && collider->Contains(worldPoint)) {
      return collider;
    }
  }
  return nullptr;
}

void Physics::PhysicsStep() {
  for (Body* body : bodies_) {
    // The handle still has the last step's speed, while body->velocity may have been changed
    // since. This comparison must therefore come before Send overwrites the handle.
    const float climb = body->handle_->GetLinearVelocity().y;
    if (body->kinematic && climb > 0 && body->velocity.y < climb) KeepRiders(*body, climb);
  }
  for (Body* body : bodies_) body->Send();
  SendColliders();

  // Or a changed body type or a restored pair of layers would be noticed a step late.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  world_->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);

  for (Body* body : bodies_) Receive(*body);
  // Waits until all bodies are received, so that the reports find objects where the step left
  // them.
  touches_->Gather(*this);
  touches_->Report();
}

// A carrier that stops climbing would throw what stands on it into the air.
void Physics::KeepRiders(const Body& carrier, float climb) {
  for (Body* rider : touches_->RidersOf(carrier)) {
    const float rise = rider->velocity.y;
    // If a carrier climbing at 3 stops, a rider rising at 3 is set to 0, but one at 4 is above 3.5
    // and has jumped. A rider already slowed is skipped, which also ends the recursion where
    // bodies touch in a ring.
    if (rider->kinematic || rise <= carrier.velocity.y || rise > climb + kJumpedOff) continue;
    rider->velocity.y = carrier.velocity.y;
    KeepRiders(*rider, climb);
  }
}

void Physics::Receive(Body& body) {
  if (Body* outer = body.outer_; outer && outer->handle_) {
    // The outer body may come later in the list, and moving it moves this object too.
    const b2Vec2 at = outer->handle_->GetPosition();
    outer->object().SetWorldPosition({at.x, at.y});
  }
  body.Receive();
}

void Physics::SendColliders() {
  // Siblings follow each other, so one parent's matrix serves many.
  const Object* parent = nullptr;
  Affine parentMatrix;
  for (Collider* collider : colliders_) {
    const Object& object = collider->object();
    if (object.parent() != parent) {
      parent = object.parent();
      parentMatrix = parent->WorldMatrix();
    }
    collider->Send(*world_, parentMatrix * object.LocalMatrix());
  }
  // Cleared after the loop, because a rebuild inside Send calls Detach, which sets it.
  changed_ = false;
}

void Physics::AfterPhysics() {
  const float fraction = engine().clock.StepFraction();
  for (Body* body : bodies_) body->Smooth(fraction);
}

void Physics::SceneUnloaded() {
  ignored_ = {};
  // Colliders that outlive the scene need their pairs judged again, now that no layers are
  // ignored.
  Refilter(kAllLayers);
  // A used world hands out its slots in another order, and a retry must play like the first try.
  if (bodies_.empty() && colliders_.empty()) MakeWorld();
}

void Physics::Add(Body& body) {
  // Recorded here, or the first Send would take the starting place for a teleport.
  body.placed_ = body.Position();
  body.placedRotation_ = body.object().rotation;
  b2BodyDef definition;
  definition.type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
  definition.position = {body.placed_.x, body.placed_.y};
  definition.angle = body.Angle();
  body.handle_ = world_->CreateBody(&definition);
  bodies_.push_back(&body);
  // These may hang on an outer body or on static ones of their own; once detached, they look for
  // the nearest body again.
  DetachCollidersUnder(body.object());
}

void Physics::Remove(Body& body) {
  // Done while the body still exists: DestroyBody destroys its fixtures, and the colliders would
  // be left with dangling pointers.
  for (Collider* collider : colliders_) {
    if (collider->body_ == &body) collider->Detach();
  }
  world_->DestroyBody(std::exchange(body.handle_, nullptr));
  std::erase(bodies_, &body);
}

void Physics::DetachCollidersUnder(const Object& object) {
  for (Behaviour* behaviour : object.behaviours()) {
    if (auto* collider = dynamic_cast<Collider*>(behaviour)) collider->Detach();
  }
  for (const Object* child : object.children()) DetachCollidersUnder(*child);
}

void Physics::Add(Collider& collider) {
  // Numbered only once, so a collider that is disabled and enabled again keeps its place in the
  // order of reports.
  if (collider.number_ == 0) collider.number_ = ++collidersSeen_;
  colliders_.push_back(&collider);
  if (collider.shape().kind == Shape::Kind::kTerrain) terrain_.push_back(&collider);
  changed_ = true;
}

void Physics::Remove(Collider& collider) {
  collider.Detach();
  std::erase(colliders_, &collider);
  std::erase(terrain_, &collider);
}

}  // namespace nivalune
