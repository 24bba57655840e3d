/*
 * Turns a collider's shape into Box2D fixtures and rebuilds them only when their form, parent or
 * layer has changed. The fixtures hang on a holder: the simulated body of an ancestor Body, or
 * else a static body that the collider owns. Detach drops them and clears holder_, and the next
 * Send attaches them again, so other code that needs a rebuild just detaches.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

// The library cannot make a form that is thinner.
constexpr float kThinnest = 0.01f;

// Allows a thousandth of a unit on each axis and on the origin, so that rounding in a turning
// body's matrices does not cause a rebuild each step.
bool Alike(const Affine& a, const Affine& b) {
  constexpr float kTolerance = 1e-3f;
  const auto near = [](Vec2 u, Vec2 v) { return Dot(u - v, u - v) < kTolerance * kTolerance; };
  return near(a.xAxis, b.xAxis) && near(a.yAxis, b.yAxis) && near(a.origin, b.origin);
}

std::vector<b2Vec2> Mapped(const std::vector<Vec2>& points, const Affine& matrix) {
  std::vector<b2Vec2> mapped;
  for (Vec2 point : points) {
    const Vec2 at = matrix.Point(point);
    mapped.emplace_back(at.x, at.y);
  }
  // A mirror would turn an outline inside out.
  if (matrix.Determinant() < 0) std::ranges::reverse(mapped);
  return mapped;
}

}  // namespace

void Collider::SetFriction(float friction) {
  options_.friction = friction;
  // Friction is copied into fixtures as they are made, so the old ones have to go.
  Detach();
}

Rect Collider::WorldBounds() const { return object().WorldMatrix().Bounds(shape_.bounds); }

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine matrix = object().WorldMatrix();
  // The point is tested in the shape's own space. An object scaled to nothing has no inverse and
  // contains no point.
  return matrix.Determinant() != 0 && shape_.Contains(matrix.Inverse().Point(worldPoint));
}

bool Collider::Touches(LayerMask layers) const { return physics().Touching(*this, layers); }

void Collider::OnEnable() { physics().Add(*this); }

void Collider::OnDisable() { physics().Remove(*this); }

Collider& Collider::Of(const b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

void Collider::Send(b2World& world, const Affine& matrix) {
  if (holder_ && parent_ == object().parent() && layer_ == object().layer) {
    if (matrix == sent_) return;
    // A collider carried by its body changes its world matrix but not its place in the holder.
    // toHolder_ keeps the value the fixtures were built with, so small drifts cannot add up
    // unnoticed.
    if (Alike(ToHolder(matrix), toHolder_)) {
      sent_ = matrix;
      if (!body_) holder_->SetTransform({matrix.origin.x, matrix.origin.y}, 0);
      return;
    }
  }
  Detach();
  Attach(world, matrix);
}

void Collider::Attach(b2World& world, const Affine& matrix) {
  Body* body = object().GetInParents<Body>();
  // A Body without a handle is not in the simulation. When it is added, Physics detaches the
  // colliders beneath it so that they search again.
  if (body && body->handle_) {
    body_ = body;
    holder_ = body->handle_;
  } else {
    b2BodyDef definition;
    definition.position = {matrix.origin.x, matrix.origin.y};
    holder_ = world.CreateBody(&definition);
  }
  sent_ = matrix;
  toHolder_ = ToHolder(matrix);
  parent_ = object().parent();
  layer_ = object().layer;
  AddFixtures();
  if (body_) body_->SendMass();
}

void Collider::Detach() {
  if (!holder_) return;
  if (body_) {
    for (b2Fixture* fixture : fixtures_) holder_->DestroyFixture(fixture);
  } else {
    holder_->GetWorld()->DestroyBody(holder_);
  }
  fixtures_.clear();
  holder_ = nullptr;
  body_ = nullptr;
  // Tells CastRay to send the colliders before it searches.
  physics().changed_ = true;
}

// Reads body_ and holder_, so Attach sets those first. A static holder carries the origin itself,
// hence the zero here. For an unturned body at {10, 0}, a collider at {12, 1} lands at {2, 1}.
Affine Collider::ToHolder(const Affine& matrix) const {
  if (!body_) return {matrix.xAxis, matrix.yAxis, {}};
  const b2Rot turn = holder_->GetTransform().q;
  const Affine back{{turn.c, -turn.s}, {turn.s, turn.c}, {}};
  return back * Affine{matrix.xAxis, matrix.yAxis, matrix.origin - body_->placed_};
}

void Collider::AddFixtures() {
  const float width = toHolder_.xAxis.Length() * shape_.bounds.Width();
  const float height = toHolder_.yAxis.Length() * shape_.bounds.Height();
  // The collider still counts as attached, without fixtures, until a change of its matrix, parent
  // or layer brings it back here.
  if (std::min(width, height) < kThinnest) return;

  if (shape_.kind == Shape::Kind::kPolygon) {
    AddPolygon(shape_.corners);
  } else if (shape_.kind == Shape::Kind::kCircle) {
    const Vec2 centre = toHolder_.Point(shape_.bounds.Centre());
    b2CircleShape circle;
    circle.m_p = {centre.x, centre.y};
    // A circle cannot be squashed, so uneven scale takes the longer side: 2 by 3 gives a radius of
    // 1.5.
    circle.m_radius = std::max(width, height) / 2;
    AddFixture(circle);
  } else if (trigger() || body_) {
    // An outline is hollow: it would not notice what is inside it.
    for (const Rect& rect : shape_.rects) AddPolygon(Shape::Rectangle(rect).corners);
  } else {
    // Merging removes the inner edges between neighbouring rectangles, on which a sliding body
    // could catch.
    for (const Outline& outline : MergeRects(shape_.rects)) {
      const std::vector<b2Vec2> corners = Mapped(outline, toHolder_);
      b2ChainShape loop;
      loop.CreateLoop(corners.data(), static_cast<int>(corners.size()));
      AddFixture(loop);
    }
  }
}

void Collider::AddPolygon(const std::vector<Vec2>& corners) {
  const std::vector<b2Vec2> mapped = Mapped(corners, toHolder_);
  b2PolygonShape polygon;
  polygon.Set(mapped.data(), static_cast<int>(mapped.size()));
  AddFixture(polygon);
}

void Collider::AddFixture(const b2Shape& form) {
  b2FixtureDef definition;
  definition.shape = &form;
  definition.friction = options_.friction;
  definition.isSensor = trigger();
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // CreateFixture clones the shape, so the callers may pass a local one.
  fixtures_.push_back(holder_->CreateFixture(&definition));
}

}  // namespace nivalune
