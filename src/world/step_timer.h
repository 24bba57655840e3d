#pragma once

#include <algorithm>

#include "engine/time/clock.h"

namespace nivalune {

// A repeating wait counted in physics steps. Unlike a routine's, it falls on the same step at any
// frame rate, so a level always plays the same.
class StepTimer {
 public:
  void Start(float seconds) { left_ = period_ = std::max(1, StepsIn(seconds)); }
  // Comes due first after `delay`, but no sooner than the next tick.
  void Start(float seconds, float delay) {
    Start(seconds);
    left_ = std::max(1, StepsIn(delay));
  }
  void Stop() { period_ = 0; }

  bool running() const { return period_ > 0; }
  int stepsLeft() const { return left_; }

  // Once a physics step; true when the wait is over.
  bool Tick() {
    if (!running() || --left_ > 0) return false;
    left_ = period_;
    return true;
  }

 private:
  int period_ = 0;
  int left_ = 0;
};

}  // namespace nivalune
