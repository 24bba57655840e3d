#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace nivalune {

class Collider;
class Object;
struct Contact;

// Something that an object does or has. Made with Object::Add; its constructor cannot use object().
class Behaviour : public Tracked {
 public:
  virtual ~Behaviour() = default;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is shown.
  bool running() const { return running_; }

  // Runs it at once up to its first wait. It ends when the object is hidden or destroyed, but not
  // when this behaviour is disabled. On a hidden object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routines that this behaviour started.
  void StopAllRoutines();

  // As it is added, before any step: for what its object has to know of it even while hidden.
  virtual void OnAttach() {}
  // The creation step: once, when the object is first shown, even if this behaviour is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // The start step: once, before the first of its other steps.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only if the creation step has run.
  virtual void OnDestroy() {}

  // After the creation steps of the loaded scene, before its start steps.
  virtual void OnSceneLoaded(const std::string& /*name*/) {}
  virtual void OnAppPaused(bool /*paused*/) {}

  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnCameIntoView() {}
  virtual void OnLeftEveryView() {}

 private:
  friend class Object;
  friend class Stage;

  enum Step : unsigned { kPhysics, kFrame, kLate, kStepCount };

  // Runs the creation, enable or disable step that the present state calls for.
  void Refresh();

  Object* object_ = nullptr;
  unsigned wantedSteps_ = 0;
  unsigned listedSteps_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace nivalune
