#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/time/clock.h"

namespace nivalune {

// Runs the routines, in the order in which they were started.
class Scheduler {
 public:
  enum class Moment { kAfterPhysicsStep, kFrame, kEndOfFrame };

  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Starting takes two calls, so that the owner holds the handle before the routine can hide it.
  RoutineHandle Add(Routine routine);
  void RunToFirstWait(const RoutineHandle& added);

  void ResumeDue(Moment moment);
  // Frees the routines that have ended. Never called while one is running.
  void Sweep();

 private:
  void Resume(RunningRoutine& running);
  bool IsDue(const RunningRoutine& running, Moment moment) const;

  const Clock& clock_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace nivalune
