#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// A prize: it leaps out of the chest, which is at its parent's origin, and floats where it lands.
class Tossed : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 1.1f;

  // Shows it. It comes down at `rest`, leaning by `tilt` degrees.
  void Toss(Vec2 rest, float tilt);
  void Hop(float rightwards);
  // Falls to `rest` from above the screen instead.
  void Drop(Vec2 rest);

  void OnFrame() override;

 private:
  void Leave(Vec2 from, Vec2 rest, float arc, float seconds);

  Vec2 from_, rest_;
  float arc_ = 0;
  float seconds_ = 0;
  float tilt_ = 0;
  bool growing_ = false;
  double start_ = 0;
};

// Circles its parent's origin anticlockwise, large at the bottom and small at the top, and fades.
class Orbiter : public Behaviour {
 public:
  // Shows it, at the bottom.
  void Reset();
  void OnFrame() override;

 private:
  double start_ = 0;
};

// Moves its children up or down without end: one that leaves comes back `length` further on.
class Conveyor : public Behaviour {
 public:
  Conveyor(float pixelsASecond, float length) : speed_(pixelsASecond), length_(length) {}

  void OnFrame() override;

 private:
  float speed_;
  float length_;
};

}  // namespace nivalune
