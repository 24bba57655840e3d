// Level 76: the bow brings Ichika and the heroine to Zadov, and they cross the dark waters.
#include "engine/engine.h"
#include "runner/flow/run_manager.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

// His positions, in the order they are awaited. The last two lie 6 apart and bound the stretch in
// slow motion.
constexpr float kTeleportInPoint = 5;
constexpr float kTalkPoint2 = 205;
constexpr float kSlowMoPoint = 366;
constexpr float kSlowMoStopPoint = 372;

// The first talk after the teleport. Just the closing answer is drawn at random, so the lines
// before it have to suit all three.
Routine MakeAPlan() {
  static constexpr const char* kResolves[] = {"We'll give it a shot!", "Let's roll! Aw!",
                                              "No time to lose!"};
  co_await Say(kZadov, "Woah! Ichika?! All good then?",
               {.typing = kShortTypeTime, .delay = 1, .hold = 3});
  co_await Say(kIchika, "Zadov! ...Not \"all\" I'm afraid, any ideas?",
               {.typing = kLongTypeTime, .hold = 4});
  co_await Say(kZadov, "Hmmm, there are rumours of living springs -", {.hold = 3.2});
  co_await Say(kZadov, "beyond the dark waters.", {.typing = kTypeTime, .hold = 2.2});
  co_await Say(kZadov, "Getting there won't be easy, but perhaps...", {.hold = 2.5});
  co_await Say(kIchika, engine().random.Pick(kResolves), {.hold = 3});
  HideBubble();
}

Routine WarnOfDanger() {
  // The last praise has two answers, so the others are listed twice.
  static constexpr Exchange kPraises[] = {
      {"Nice 2P! You're on a roll!", "Weeeeeeee!"}, {"Nice 2P! You're on a roll!", "Weeeeeeee!"},
      {"Running hot huh?", "You betcha!"},          {"Running hot huh?", "You betcha!"},
      {"Good stuff tails!", "Aw shucks."},          {"Good stuff tails!", "You like that?"}};
  // Opening and answer come from one pick, so they always match. The reference stays valid through
  // the waits below because the array is static.
  const Exchange& praise = engine().random.Pick(kPraises);
  co_await Say(kZadov, praise.opening, {.hold = 3});
  // Stands between the lines, so that a death during the talk is dealt with before the next
  // speaker begins; a line already under way is not covered by it.
  co_await SilenceWhileDead();
  co_await Say(kIchika, praise.answer, {.typing = kShortTypeTime, .hold = 1.5});
  co_await SilenceWhileDead();
  co_await Say(kZadov, "Careful though, danger zone's ahead!", {.typing = kTypeTime, .hold = 3});
  co_await SilenceWhileDead();
  co_await Say(kIchika, "Gotcha!", {.typing = kShortTypeTime, .hold = 1.5});
  HideBubble();
}

}  // namespace

Routine OnAMission(RunDragon& zadov) {
  // Set before the first wait, so it holds from the very start of the script.
  zadov.detectDistance = RunDragon::kKeenSight;
  co_await LevelOpenedAndSettled();

  co_await zadov.Reaches(kTeleportInPoint);
  // Not awaited, so his passenger fades in alongside the runner and the bow, whose fades
  // TeleportIn starts next.
  FadeIn(*zadov.figure);
  co_await TeleportIn(*LeadRunner::present, *RunManager::instance->fakeKizunaBow76);
  // Puts the time scale back to normal before it ends, so the talk that follows runs at full
  // speed.
  co_await MakeAPlan();

  co_await zadov.ReachesWithRunner(kTalkPoint2);
  co_await WarnOfDanger();

  co_await zadov.ReachesWithRunner(kSlowMoPoint);
  engine().clock.timeScale = kSlowMotion;
  co_await zadov.Reaches(kSlowMoStopPoint);
  // The clock is shared by the whole game, so the script must not end with slow motion still on.
  engine().clock.timeScale = 1;
}

}  // namespace nivalune
