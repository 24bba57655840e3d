// Level 58: through the punkies.
#include "engine/engine.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

Routine PunkyZone(RunDragon& zadov) {
  constexpr float kDuckPoint = 132;
  constexpr float kTalkPoint = 160;
  constexpr float kJumpPoint = 205.5f;
  static constexpr Exchange kGreetings[] = {{"Punkies incoming!", "Roger!"},
                                            {"Punky alert!", "Bring 'em on!"},
                                            {"Ready to rock?", "Ready!"}};

  co_await Greet(engine().random.Pick(kGreetings));

  co_await zadov.Reaches(kDuckPoint);
  zadov.Duck();

  co_await zadov.Reaches(kTalkPoint);
  // He may get to x 160 well before her, so the talk also waits until she is no more than kNear
  // short of that point.
  co_await RunnerReaches(kTalkPoint - RunDragon::kNear);
  co_await Say(kZadov, "Nice lootin'!", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kHeroine, "Hehe.", {.hold = 1.5});
  co_await Say(kZadov, "Key's ahead!", {.hold = 2});
  co_await Say(kHeroine, "Roger!", {.hold = 1.5});
  HideBubble();
  // The same step that ends Acknowledge. The duck that begins it was already made at x 132, so
  // here just the leaving is planned.
  zadov.PlanToLeave();

  co_await zadov.Reaches(kJumpPoint);
  zadov.Fly(kFlyOff);
}

}  // namespace nivalune
