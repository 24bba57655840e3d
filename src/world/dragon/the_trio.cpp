// Level 78: the three catch up, and each runner's button is taught.
#include "core/game_control.h"
#include "engine/ui/text.h"
#include "runner/flow/run_manager.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

// TheTrio waits for these points one after another, so they must rise along the level: a point
// already passed would end its wait at once.
constexpr float kSpeedUpPoint = 90;
constexpr float kTipPoint = 100;
constexpr float kTalkPoint2 = 245;
constexpr float kSpeedUpPoint2 = 290;
constexpr float kGirlsSlowDownPoint = 295;

Routine CatchUp() {
  co_await Say(kZadov, "Sonic's back!", {.typing = kShortTypeTime, .delay = 3, .hold = 1.5});
  co_await Say(kHeroine, "Sonic? Back from where?", {.hold = 2});
  co_await Say(kZadov, "Back from the brink, missy!", {.hold = 2});
  co_await Say(kIchika, "Yeah! We found you in the sky castle -",
               {.typing = kTypeTime, .hold = 2.7});
  co_await Say(kIchika, "What happened?", {.typing = kShortTypeTime, .hold = 1.8});
  co_await Say(kHeroine, "...Fire, flying, then darkness...", {.typing = kTypeTime, .hold = 3});
  co_await Say(kIchika, "Woah!? ...How you feelin' now?", {.hold = 2.7});
  co_await Say(kHeroine, "I'm all good, I think... Thanks!", {.hold = 2.7});
  co_await Say(kZadov, "Thank the good ol' Living Springs!", {.hold = 2.6});
  co_await Say(kIchika, "How bout you Zadov?", {.typing = kShortTypeTime, .hold = 2.2});
  co_await Say(kZadov, "Tired yo! Headin' home for a nap!", {.typing = kTypeTime, .hold = 2.8});
  co_await Say(kIchika, "Don't suppose we could bum a ride back?", {.hold = 3.3});
  co_await Say(kZadov, "Nah, the swim will be good for yous...", {.hold = 3});
  co_await Say(kHeroine, "Come on Rick! Don't be a ....", {.hold = 3});
  co_await Say(kZadov, "Oh Fine! The things I do for love...", {.hold = 3.2});
  co_await Say(kZadov, "Hang on then, here we go!", {.hold = 2.5});
  HideBubble();
}

// Shows one half of the screen and its tip for seven seconds after the delay. Both calls write to
// the same text, so the second must not begin before the first is over. On a device that counts as
// both desktop and touch, the touch tip wins, being written last.
Routine Teach(Object& half, const char* desktopTip, const char* touchTip, double delay) {
  constexpr double kReadingTime = 7;
  Text& tip = *RunManager::instance->tipText;
  if (Gc().IsDesktop()) tip.text = desktopTip;
  if (Gc().IsTouch()) tip.text = touchTip;
  co_await Pause(delay);
  // A runner who died during the delay gets no tip. Only this tip is dropped, and the script goes
  // on to the next. A death while the tip is up does not cut it short.
  if (LeadRunner::present->dead) co_return;
  half.Show();
  tip.object().Show();
  co_await Pause(kReadingTime);
  half.Hide();
  tip.object().Hide();
}

Routine GoodNight() {
  co_await Say(kZadov, "OK, we're almost there!", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "You girls are on your own for a while! Night!",
               {.typing = kTypeTime, .hold = 3.8});
  co_await Say(kHeroine, "Night Zadov!", {.typing = kShortTypeTime, .hold = 1.5});
  co_await Say(kIchika, "Thanks for everything!", {.hold = 2});
  HideBubble();
}

}  // namespace

// The script is one chain of waits: each talk or tip must end before the next point is looked at,
// so a long talk can delay a change of speed but never skip it.
Routine TheTrio(RunDragon& zadov) {
  const RunManager& run = *RunManager::instance;
  co_await LevelOpenedAndSettled();
  co_await CatchUp();

  co_await zadov.Reaches(kSpeedUpPoint);
  zadov.SpeedUp();

  co_await zadov.ReachesWithRunner(kTipPoint);
  // The two tips take 1.5 + 7 and 0.5 + 7 seconds, 16 in all, before the script waits for the next
  // talk.
  co_await Teach(*run.rightHalfPanel, "RIGHT click, S, X or → for \"SONIC\"!",
                 "Tap the RIGHT half of the screen for \"SONIC\"!", 1.5);
  co_await Teach(*run.leftHalfPanel, "LEFT click, A, Z or ↓ for \"TAILS\"!",
                 "Tap the LEFT half of the screen for \"TAILS\"!", 0.5);

  co_await zadov.ReachesWithRunner(kTalkPoint2);
  // Passing his own altitude back leaves the height as it is and only switches the radar and the
  // altitude keeping on.
  zadov.Cruise(zadov.cruiseAltitude);
  // Each climb now takes him up 2 instead of the 1.2 set when he was created.
  zadov.flyUpDistance = 2;
  co_await GoodNight();

  co_await zadov.Reaches(kSpeedUpPoint2);
  // Only he speeds up to 10.1; the runners keep the speed that SpeedUp gave them.
  zadov.Fly(kFlyOff);

  co_await RunnerReaches(kGirlsSlowDownPoint);
  // SlowDown would bring him to running speed too. Set apart like this, he cruises on at 4.4 while
  // the runners drop to kRunSpeed.
  zadov.Fly(kCruise);
  SetRunnersSpeed(kRunSpeed);
}

}  // namespace nivalune
