#pragma once

#include "core/effects/paint.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"

// Short animations to await in a routine, in game time.

namespace nivalune {

// Calls `step` in every frame with the progress, from 0 to exactly 1. Capture by reference.
template <class Step>
Routine Animate(float seconds, Step step) {
  const double start = engine().clock.time();
  for (float t = 0; t < 1; t = ProgressSince(start, seconds)) {
    step(t);
    co_await NextFrame();
  }
  step(1);
}

// Moves a widget a little up and down, and leaves it at rest.
inline Routine Bob(Object& widget, Vec2 rest, float radiansASecond, float seconds) {
  constexpr float kHeight = 6.4f;
  co_await Animate(seconds, [&](float t) {
    widget.position = {rest.x, rest.y - kHeight * std::sin(radiansASecond * seconds * t)};
  });
  widget.position = rest;
}

}  // namespace nivalune
