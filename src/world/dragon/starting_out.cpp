// Level 56: the first ride, and a surprise for whoever overshoots the key.
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

Routine StartingOut(RunDragon& zadov) {
  constexpr float kTalkPoint = 125;
  constexpr float kJumpPoint = 173.5f;
  constexpr float kVideoLinkPoint = 182;
  static constexpr Exchange kGreetings[] = {{"You all good?", "Yeah, let's go!"},
                                            {"Ready to rock?", "Ready!"}};

  co_await Greet(engine().random.Pick(kGreetings));

  co_await zadov.ReachesWithRunner(kTalkPoint);
  co_await Say(kZadov, "Smooth! OK, key's up ahead!", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "You know the drill. Get ready!", {.hold = 3});
  co_await Acknowledge(zadov, "Gotcha!");

  // This wait does not ask for a living runner, so he flies off at 173.5 whatever has become of
  // her.
  co_await zadov.Reaches(kJumpPoint);
  // Fly leaves the runners' speed alone, so at 10.1 he shoots away from under them.
  zadov.Fly(kFlyOff);

  // From here on the runner's place counts and not his, as he is far ahead by now.
  co_await RunnerReaches(kVideoLinkPoint);
  GetServices().device.OpenLink(GetServices().settings.videoLink);
}

}  // namespace nivalune
