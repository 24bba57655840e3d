/*
 * Turns frame lengths into game time and physics steps. BeginFrame adds scaled time to a
 * remainder, which repeated TakePhysicsStep calls use up until one returns false.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace nivalune {
namespace {

constexpr double kStep = 0.02;
// After a stall the game drops time; catching up would kill the runner unseen.
constexpr double kLongestFrame = 0.1;
constexpr double kRounding = 1e-9;

}  // namespace

float Clock::StepFraction() const { return static_cast<float>(std::max(unstepped_, 0.0) / kStep); }

DateTime Clock::Now() const {
  return start_ ? start_->PlusSeconds(realTime_ + wallOffset_)
                : SystemNow().PlusSeconds(wallOffset_);
}

void Clock::BeginFrame(double realSeconds) {
  const double played = std::min(realSeconds, kLongestFrame);
  const double scaled = played * timeScale;
  ++frame_;
  // Real time takes the whole stall: after 3 s it gains 3, game time at most 0.1 at normal scale.
  realTime_ += realSeconds;
  time_ += scaled;
  unstepped_ += scaled;
  realDelta_ = static_cast<float>(played);
  delta_ = static_cast<float>(scaled);
}

bool Clock::TakePhysicsStep() {
  // Rounding may leave the fifth step of a 0.1 s frame a hair short. Taking it anyway can push the
  // remainder just below zero, hence the max in StepFraction.
  if (unstepped_ < kStep - kRounding) return false;
  unstepped_ -= kStep;
  ++physicsSteps_;
  return true;
}

}  // namespace nivalune
