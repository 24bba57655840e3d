/*
 * Eases an object along x in timed legs. Each leg stores its start time and its two ends, from
 * which every frame works out the position.
 */
#include "core/effects/scrolling_object.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace nivalune {

void ScrollingObject::BeginLeg(float from, float to) {
  startTime_ = engine().clock.time();
  currentFromPos_ = from;
  currentToPos_ = to;
}

void ScrollingObject::OnFrame() {
  const float t = static_cast<float>(engine().clock.time() - startTime_) / scrollDuration;
  object().position = {SmoothStep(currentFromPos_, currentToPos_, t), yPos};
  if (t <= 1 || !changeDirection) return;
  // With ends 0 and 10, the leg that began at 0 is followed by one from 10 to 0, and that by one
  // from 0 to 10.
  toPos != currentFromPos_ ? BeginLeg(toPos, fromPos) : BeginLeg(fromPos, toPos);
}

void ScrollingObject2::OnStart() {
  ScrollingObject::OnStart();
  yPos = object().position.y;
}

}  // namespace nivalune
