#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Fills a new object with behaviours and children. No step of theirs runs until it has finished.
using Template = std::function<void(Object&)>;

// Says from where in its parent an object's position is counted; widgets anchor this way.
class Anchor {
 public:
  virtual Vec2 AnchorPoint() const = 0;

 protected:
  ~Anchor() = default;
};

// A named node of a scene, with a place, children in order, and behaviours.
class Object : public Tracked {
 public:
  ~Object();

  std::string name;
  std::string tag;
  // 0..31, for physics and for what a camera sees. A child starts on its parent's layer.
  int layer = 0;

  // All relative to the parent.
  Vec2 position;
  // Depth among things of one drawing order: lower is nearer.
  float z = 0;
  // Degrees, anticlockwise.
  float rotation = 0;
  // Degrees about the vertical axis: scales x by the cosine, so 180 is a mirror.
  float turn = 0;
  Vec2 scale{1, 1};
  // Added to the position for drawing only: smooths motion between physics steps.
  Vec2 drawOffset;
  const Anchor* anchor = nullptr;

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Affine DrawnMatrix() const;
  Vec2 WorldPosition() const;
  Vec2 DrawnPosition() const { return DrawnMatrix().origin; }
  float WorldZ() const;
  void SetWorldPosition(Vec2 world);

  // Its own switch. It is shown when it and all its ancestors are active.
  bool active() const { return active_; }
  bool shown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // At the end of the frame, with its children.
  void Destroy();
  bool doomed() const { return doomed_; }
  // Moves it out of the scene, among the objects that outlive scene loads.
  void KeepAcrossScenes();
  // Grows with every object made: a stable order for sorting.
  uint64_t serial() const { return serial_; }

  // Objects at the top of a scene have the scene's root as their parent.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object& AddChild(std::string childName, Vec2 at = {});
  // Makes a child from a template; its creation steps run when the template has finished.
  Object& Spawn(std::string childName, const Template& build);
  // Keeps the local position.
  void SetParent(Object& newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // By a path of children's names, "Canvas/NameText", hidden ones included.
  Object* Find(std::string_view path) const;
  // As Find, where it must be there.
  Object& Child(std::string_view path) const;
  std::string Path() const;

  // On a shown object the creation and enable steps run at once; use Spawn to set fields first.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    T* behaviour = new T(std::forward<Arguments>(arguments)...);
    Attach(behaviour, StepsOf<T>());
    return *behaviour;
  }

  // The first behaviour of that type, or none.
  template <class T>
  T* Get() const {
    for (Behaviour* behaviour : behaviours_) {
      if (T* found = dynamic_cast<T*>(behaviour)) return found;
    }
    return nullptr;
  }
  // As Get, where it must be there.
  template <class T>
  T& Need() const {
    if (T* found = Get<T>()) return *found;
    FailMissing("a behaviour");
  }
  // On this object or the first descendant that has one, hidden ones included.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) {
      found = children_[i]->template GetInChildren<T>();
    }
    return found;
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->template GetInParents<T>();
  }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  // Calls `report` with each running behaviour of this object.
  template <class Report>
  void Tell(const Report& report) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      if (behaviours_[i]->running()) report(*behaviours_[i]);
    }
  }

 private:
  friend class Behaviour;
  friend class Stage;

  struct OwnedRoutine {
    const Behaviour* starter;
    RoutineHandle handle;
  };

  // Only the steps that a type overrides are ever called, so idle behaviours cost nothing.
  template <class T>
  static constexpr unsigned StepsOf() {
    using Inherited = void (Behaviour::*)();
    constexpr bool noPhysics = requires {
      { &T::OnPhysicsStep } -> std::same_as<Inherited>;
    };
    constexpr bool noFrame = requires {
      { &T::OnFrame } -> std::same_as<Inherited>;
    };
    constexpr bool noLate = requires {
      { &T::OnLateFrame } -> std::same_as<Inherited>;
    };
    return !noPhysics << Behaviour::kPhysics | !noFrame << Behaviour::kFrame |
           !noLate << Behaviour::kLate;
  }

  Object(std::string objectName, Object* parent);
  void Attach(Behaviour* behaviour, unsigned steps);
  void Build(const Template& build);
  void RefreshShown();
  void MarkShown(std::vector<Object*>& changed);
  void RunDestroySteps();
  Vec2 Origin() const { return anchor ? anchor->AnchorPoint() + position : position; }
  [[noreturn]] void FailMissing(std::string_view what) const;

  Object* parent_;
  // Both owned.
  std::vector<Object*> children_;
  std::vector<Behaviour*> behaviours_;
  std::vector<OwnedRoutine> routines_;
  uint64_t serial_;
  bool active_ = true;
  bool shown_;
  // Kept from being shown while it is built or torn down.
  bool held_ = false;
  bool doomed_ = false;
};

}  // namespace nivalune
