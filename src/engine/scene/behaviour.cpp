/*
 * Turns changes of the enabled and shown states into creation, enable and disable steps, and ties
 * routines to their object.
 */
#include "engine/scene/behaviour.h"

#include "engine/engine.h"

namespace nivalune {

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Behaviour::Refresh() {
  if (object_->shown() && !created_) {
    // Set first, so that a Refresh from inside OnCreate does not repeat it.
    created_ = true;
    OnCreate();
  }
  // Read after OnCreate, which may have changed either.
  const bool run = enabled_ && object_->shown();
  if (run == running_) return;
  running_ = run;
  if (run) {
    engine().stage.Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!object_->shown()) return {};
  Scheduler& scheduler = engine().routines;
  const RoutineHandle handle = scheduler.Add(std::move(routine));
  // Drops ended routines, so the list does not grow with every start.
  std::erase_if(object_->routines_, [](const auto& owned) { return !owned.handle.running(); });
  object_->routines_.push_back({this, handle});
  scheduler.RunToFirstWait(handle);
  return handle;
}

void Behaviour::StopAllRoutines() {
  for (auto& owned : object_->routines_) {
    if (owned.starter == this) owned.handle.Stop();
  }
}

}  // namespace nivalune
