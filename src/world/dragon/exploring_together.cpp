// Level 57: over the hills, to the first punky.
#include "engine/engine.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

// Runs strictly in sequence: each wait has to end before the next begins, so the points are listed
// in the order in which he passes them.
Routine ExploringTogether(RunDragon& zadov) {
  constexpr float kDuckPoint = 77;
  constexpr float kRisePoint = 90;
  constexpr float kChangeDetectDistancePoint = 95;
  constexpr float kTalkPoint = 157;
  constexpr float kJumpPoint = 205.5f;
  static constexpr Exchange kGreetings[] = {{"Having fun?", "You bet!"},
                                            {"Beats running huh?", "Sure does!"},
                                            {"Ready to rock?", "Ready!"}};

  co_await Greet(engine().random.Pick(kGreetings));

  co_await zadov.Reaches(kDuckPoint);
  zadov.Duck();
  co_await zadov.Reaches(kRisePoint);
  zadov.Unduck();
  co_await zadov.Reaches(kChangeDetectDistancePoint);
  // The changed sight lasts from x 95 until the talk at 157, where it is set back to the usual
  // distance.
  zadov.detectDistance = RunDragon::kKeenSight;

  co_await zadov.ReachesWithRunner(kTalkPoint);
  zadov.detectDistance = RunDragon::kSight;
  co_await Say(kHeroine, "Woah! A punky one!", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "Yeah and it's not over yet. Get ready!", {.hold = 3});
  co_await Acknowledge(zadov, "Gotcha!");

  // Awaited after the whole talk, so he does not fly off before her last answer, however long the
  // lines take.
  co_await zadov.Reaches(kJumpPoint);
  zadov.Fly(kFlyOff);
}

}  // namespace nivalune
