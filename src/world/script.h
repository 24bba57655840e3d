#pragma once

#include <limits>

#include "engine/math/vec2.h"
#include "engine/routine/routine.h"
#include "world/speaker.h"

// What the levels' scripts are written with. Every wait here is counted in physics steps: it is
// stretched by slow motion like any other, but ends on the same step at any frame rate.
//
//   co_await LevelOpened();
//   co_await Say(kIchika, "You OK?", {.typing = kShortTypeTime, .delay = 3, .hold = 1.7});
//   co_await Say(kHeroine, "Yeah, thanks to you.", {.hold = 2.5});
//   HideBubble();

namespace nivalune {

class Object;
class Runner;

inline constexpr double kShortTypeTime = 0.7;
inline constexpr double kTypeTime = 1.5;
inline constexpr double kLongTypeTime = 2.3;
inline constexpr float kSlowMotion = 0.3f;

Routine Pause(double seconds);

// Tests the condition at once and then after every physics step.
template <class Condition>
Routine When(Condition holds) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "g++ 12 destroys a temporary lambda's captures twice: capture by reference");
  while (!holds()) co_await NextPhysicsStep();
}

// The level has opened on its title. Behind the game-over or continue screen it never does.
Routine LevelOpened();
// The same, but no sooner than two seconds from now: how Ichika's scripts begin.
Routine LevelOpenedAndSettled();
// For ever, if the lead runner is dead.
Routine WhileDead();
// A place on the way: an x passed going right or left, at `lowest` or above.
struct Mark {
  float x;
  bool right = true;
  float lowest = std::numeric_limits<float>::lowest();

  bool PassedBy(Vec2 at) const { return (right ? at.x >= x : at.x <= x) && at.y >= lowest; }
};

// The runner is alive and past the mark.
Routine Passes(const Runner& runner, Mark mark);
// The lead runner is alive at that x or beyond.
Routine RunnerReaches(float x);

struct Timing {
  // Seconds to type the whole line; without, as long as the line before took.
  double typing = 0;
  // Before the line appears, and from then until the script goes on.
  double delay = 0;
  double hold = 0;
};

// Shows the bubble over the speaker and types the line, which stays until the next or HideBubble.
Routine Say(Speaker speaker, const char* text, Timing timing);
void HideBubble();
// Ends the talk here if the lead runner is dead.
Routine SilenceWhileDead();

// An opening and its answer, to be drawn together with engine().random.Pick.
struct Exchange {
  const char* opening;
  const char* answer;
};

// The object's picture appears or vanishes over that many seconds of game time.
void FadeIn(Object& figure, float seconds = 1);
void FadeOut(Object& figure, float seconds = 1);

}  // namespace nivalune
