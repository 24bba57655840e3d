/*
 * Keeps a tree of objects: composes matrices up the parent chain, passes visibility down it, and
 * owns children and behaviours. `shown_` caches whether an object and its ancestors are active and
 * not held, so a change to any of these has to be followed by RefreshShown. Destroy only queues an
 * object with the stage, which later runs the destroy steps and deletes it.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "engine/platform/failure.h"

namespace nivalune {
namespace {

uint64_t objectsMade = 0;

}  // namespace

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)),
      layer(parent ? parent->layer : 0),
      parent_(parent),
      serial_(++objectsMade),
      shown_(!parent || parent->shown_) {}

Object::~Object() {
  for (Object* child : children_) delete child;
  // Last to first, each off the list before its destructor runs, so a search of this object no
  // longer finds it.
  while (!behaviours_.empty()) {
    const std::unique_ptr<Behaviour> last(behaviours_.back());
    behaviours_.pop_back();
  }
}

// Scale comes first, then rotation, then the turn, which touches only the x parts. Unrotated with
// scale (2, 1), a turn of 180 makes xAxis (-2, 0).
Affine Object::LocalMatrix() const {
  Affine local{{scale.x, 0}, {0, scale.y}, Origin()};
  if (rotation != 0) {
    const Vec2 along = Direction(rotation);
    local.xAxis = along * scale.x;
    local.yAxis = Vec2{-along.y, along.x} * scale.y;
  }
  if (turn != 0) {
    const float squeeze = std::cos(Radians(turn));
    local.xAxis.x *= squeeze;
    local.yAxis.x *= squeeze;
  }
  return local;
}

Affine Object::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Affine Object::DrawnMatrix() const {
  Affine local = LocalMatrix();
  local.origin += drawOffset;
  return parent_ ? parent_->DrawnMatrix() * local : local;
}

Vec2 Object::WorldPosition() const {
  // The parent's matrix is enough, since an object's own scale and rotation do not move its
  // origin.
  return parent_ ? parent_->WorldMatrix().Point(Origin()) : Origin();
}

float Object::WorldZ() const { return parent_ ? parent_->WorldZ() + z : z; }

void Object::SetWorldPosition(Vec2 world) {
  position = parent_ ? parent_->WorldMatrix().Inverse().Point(world) : world;
  // Origin adds the anchor back: a point at x 5 in the parent with an anchor at 3 is stored as 2.
  if (anchor) position -= anchor->AnchorPoint();
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Object::RefreshShown() {
  // The whole branch changes first, so that any step may start routines anywhere in it.
  std::vector<Object*> changed;
  MarkShown(changed);
  for (Object* object : changed) {
    // By index, as a step may add behaviours to the object.
    for (size_t i = 0; i < object->behaviours_.size(); ++i) object->behaviours_[i]->Refresh();
  }
}

void Object::MarkShown(std::vector<Object*>& changed) {
  const bool shown = active_ && !held_ && (!parent_ || parent_->shown_);
  // Children depend on their parent only through `shown_`, so an unchanged object ends the walk
  // for its branch.
  if (shown == shown_) return;
  shown_ = shown;
  changed.push_back(this);
  for (OwnedRoutine& owned : routines_) owned.handle.Stop();
  routines_.clear();
  for (Object* child : children_) child->MarkShown(changed);
}

void Object::Destroy() {
  if (!std::exchange(doomed_, true)) engine().stage.Doom(*this);
}

void Object::RunDestroySteps() {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    // Clearing the flag keeps OnDestroy to one run when a doomed child is retired both by itself
    // and with its doomed parent.
    if (std::exchange(behaviours_[i]->created_, false)) behaviours_[i]->OnDestroy();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroySteps();
}

void Object::KeepAcrossScenes() { SetParent(engine().stage.lasting()); }

Object& Object::AddChild(std::string childName, Vec2 at) {
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.position = at;
  return child;
}

Object& Object::Spawn(std::string childName, const Template& build) {
  Object& child = AddChild(std::move(childName));
  child.Build(build);
  return child;
}

// While the object is held, whatever the template adds is hidden too, so no creation or enable
// step runs. The closing RefreshShown runs them, parents before children.
void Object::Build(const Template& build) {
  held_ = true;
  shown_ = false;
  build(*this);
  held_ = false;
  RefreshShown();
}

// Needs a present parent, so it is not for a root. The object becomes the last of its new siblings
// and takes on their parent's visibility.
void Object::SetParent(Object& newParent) {
  std::erase(parent_->children_, this);
  parent_ = &newParent;
  newParent.children_.push_back(this);
  RefreshShown();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts without the object itself: moving A of A, B, C to 1 gives B, A, C.
void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->doomed_ || child->name != path.substr(0, slash)) continue;
    // If the rest of the path fails under this child, a later sibling of the same name is tried.
    if (Object* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

Object& Object::Child(std::string_view path) const {
  if (Object* found = Find(path)) return *found;
  FailMissing(fmt::format("the child \"{}\"", path));
}

std::string Object::Path() const {
  // The root's name is left out.
  return parent_ && parent_->parent_ ? fmt::format("{}/{}", parent_->Path(), name) : name;
}

void Object::Attach(Behaviour* behaviour, unsigned steps) {
  // Listed and linked before OnAttach, which can then use object() and Get.
  behaviours_.push_back(behaviour);
  behaviour->object_ = this;
  behaviour->wantedSteps_ = steps;
  behaviour->OnAttach();
  behaviour->Refresh();
}

void Object::FailMissing(std::string_view what) const {
  throw FatalError(fmt::format("the object \"{}\" lacks {}", Path(), what));
}

}  // namespace nivalune
