/*
 * Drives coroutines by noting, each time one suspends, what it waits for, and resuming it once the
 * clock allows. Awaiting a Wait writes the innermost handle and the wait into the routine that
 * `current` names; Resume then stamps the clock readings that IsDue compares later. Stopping only
 * sets a flag, and Sweep frees the frames afterwards.
 */
#include "engine/routine/scheduler.h"

namespace nivalune {

struct RunningRoutine {
  Routine routine;
  // The innermost of the nested routines.
  std::coroutine_handle<> waiting;
  Wait wait;
  double due = 0;
  int64_t frame = 0;
  int64_t physicsStep = 0;
  bool ended = false;
};

namespace {

// Frame lengths such as 1/60 do not add up exactly.
constexpr double kRounding = 1e-6;

RunningRoutine* current = nullptr;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  // However deep the nesting, `current` is the outermost routine, the one the scheduler knows.
  current->waiting = waiting;
  current->wait = *this;
}

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineHandle Scheduler::Add(Routine routine) {
  const std::coroutine_handle<> start = routine.frame_;
  routines_.push_back(std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), start}));
  RoutineHandle handle;
  handle.routine_ = routines_.back();
  return handle;
}

void Scheduler::RunToFirstWait(const RoutineHandle& added) { Resume(*added.routine_.lock()); }

void Scheduler::Resume(RunningRoutine& running) {
  // Saved and put back because a routine may start another, whose first run then nests inside this
  // one.
  RunningRoutine* const outer = std::exchange(current, &running);
  running.waiting.resume();
  current = outer;

  if (running.routine.frame_.done()) running.ended = true;
  const bool real = running.wait.kind == Wait::Kind::kRealTime;
  // Seconds(0.5) awaited at time 2 is due at 2.499999, so a frame whose summed time is 2.4999999
  // still counts.
  running.due = (real ? clock_.realTime() : clock_.time()) + running.wait.seconds - kRounding;
  running.frame = clock_.frame();
  running.physicsStep = clock_.physicsSteps();
}

bool Scheduler::IsDue(const RunningRoutine& running, Moment moment) const {
  // Strictly later, so a wait of zero cannot end in the frame that began it.
  const bool laterFrame = moment == Moment::kFrame && clock_.frame() > running.frame;
  switch (running.wait.kind) {
    case Wait::Kind::kGameTime:
      return laterFrame && clock_.time() >= running.due;
    case Wait::Kind::kRealTime:
      return laterFrame && clock_.realTime() >= running.due;
    case Wait::Kind::kCondition:
      return laterFrame && running.wait.holds(running.wait.condition);
    case Wait::Kind::kPhysicsStep:
      return moment == Moment::kAfterPhysicsStep && clock_.physicsSteps() > running.physicsStep;
    case Wait::Kind::kEndOfFrame:
      return moment == Moment::kEndOfFrame;
  }
  return false;
}

void Scheduler::ResumeDue(Moment moment) {
  // By index: a routine may start others, which have had their turn by then.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // The reference survives growth of the list, which holds pointers.
    RunningRoutine& running = *routines_[i];
    if (!running.ended && IsDue(running, moment)) Resume(running);
  }
}

void Scheduler::Sweep() {
  // Freed last, because the locals of a routine may start or stop others as they go.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& running : routines_) {
    if (running->ended) ended.push_back(std::move(running));
  }
  // The ended entries were moved from and are null now.
  if (!ended.empty()) std::erase(routines_, nullptr);
}

}  // namespace nivalune
