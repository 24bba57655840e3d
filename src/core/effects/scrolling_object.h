#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// Eases its object along x from `fromPos` to `toPos`, and to and fro with `changeDirection`.
class ScrollingObject : public Behaviour {
 public:
  ScrollingObject(float fromPos, float toPos, float scrollDuration, bool changeDirection)
      : fromPos(fromPos),
        toPos(toPos),
        scrollDuration(scrollDuration),
        changeDirection(changeDirection) {}

  float fromPos;
  float toPos;
  // Seconds for each leg.
  float scrollDuration;
  bool changeDirection;

  void OnStart() override { BeginLeg(fromPos, toPos); }
  void OnFrame() override;

 protected:
  float yPos = 0;

 private:
  void BeginLeg(float from, float to);

  double startTime_ = 0;
  float currentFromPos_ = 0;
  float currentToPos_ = 0;
};

// The same at the height where it starts, instead of at 0.
class ScrollingObject2 : public ScrollingObject {
 public:
  using ScrollingObject::ScrollingObject;
  void OnStart() override;
};

}  // namespace nivalune
