#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/date_time.h"

namespace nivalune {

inline constexpr float kPhysicsStep = 0.02f;

// The whole number of physics steps nearest to a time, halves away from zero as std::lround does.
constexpr int StepsIn(float seconds) {
  const double steps = seconds / kPhysicsStep;
  return static_cast<int>(steps < 0 ? steps - 0.5 : steps + 0.5);
}

// For the clocks that count whole milliseconds.
inline constexpr int kPhysicsStepMilliseconds = static_cast<int>(kPhysicsStep * 1000 + 0.5f);

// Game, real and wall time. It moves only when the engine is handed a frame's length.
class Clock {
 public:
  // With a start date the wall clock follows real time from there; without, it is the machine's.
  explicit Clock(std::optional<DateTime> start) : start_(start) {}

  // Game seconds to a real second. 0 freezes the game.
  float timeScale = 1;

  double time() const { return time_; }
  double realTime() const { return realTime_; }
  // The length of this frame. A physics step is always kPhysicsStep long.
  float delta() const { return delta_; }
  float realDelta() const { return realDelta_; }
  int64_t frame() const { return frame_; }
  // The steps begun so far, the one under way included.
  int64_t physicsSteps() const { return physicsSteps_; }
  // How far this frame lies between the last physics step and the next, 0..1.
  float StepFraction() const;

  DateTime Now() const;
  void MoveWallClock(double seconds) { wallOffset_ += seconds; }

  void BeginFrame(double realSeconds);
  // Begins the next physics step if the frame has time left for one.
  bool TakePhysicsStep();

 private:
  std::optional<DateTime> start_;
  double wallOffset_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  double unstepped_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  int64_t frame_ = 0;
  int64_t physicsSteps_ = 0;
};

}  // namespace nivalune
