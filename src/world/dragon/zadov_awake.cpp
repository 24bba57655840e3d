// Level 97: the last ride, through broken time, and Zadov's confession.
#include "core/audio/music_manager.h"
#include "runner/flow/run_manager.h"
#include "runner/story/time_distortion.h"
#include "world/dragon/dragon_scripts.h"
#include "world/follow_camera.h"

namespace nivalune {
namespace {

// The points are waited for in rising order, from 34 up to the talk at 290.
constexpr float kSpeedUpPoint = 34;
constexpr float kRadarOffPoint = 60;
constexpr float kRadarOnPoint = 65;
constexpr float kNormalPoint = 75;
constexpr float kTimePoints[] = {79, 126, 186, 233, 263};
constexpr float kTalkPoint2 = 290;
constexpr int kSlowSet = 2;
constexpr int kFastSet = 3;
constexpr float kIslandDistance = 10;

Routine Unease() {
  MusicManager& music = *MusicManager::instance;
  co_await Say(kZadov, "So, Sonic's missing and time's going crazy, yeah?",
               {.typing = kLongTypeTime, .delay = 1, .hold = 4});
  co_await Say(kIchika, "Yeah, we gotta stop her Zadov... ", {.hold = 4});
  co_await Say(kIchika, "Zadov?...", {.typing = kShortTypeTime, .hold = 2.5});
  co_await Say(kZadov, "Ichika...", {.hold = 1.5});
  music.FadeOut(music.currentMusic, 2.5f);
  // The pause is as long as the fade, so the next track comes in only once the old one has gone
  // quiet.
  co_await Pause(2.5);
  music.FadeIn(Track::fromTheSandToTheStars, 0.5f);
  co_await Pause(1);
  HideBubble();
}

// Lost in thought, he notices one obstacle only at the last moment.
Routine CloseShave(RunDragon& zadov) {
  co_await zadov.ReachesWithRunner(kRadarOffPoint);
  // Between 60 and 65 he does not look ahead at all, so an obstacle there goes unnoticed until the
  // radar is back.
  zadov.StopCheckingForObjects();

  co_await zadov.ReachesWithRunner(kRadarOnPoint);
  // The period is set before the checks start again, and it stays at 0 until the first strike of
  // broken time puts kProbePeriod back.
  zadov.radarPeriod = 0;
  zadov.CheckForObjects();
  // The old climb is kept here and put back at 75, so only the climbs between 65 and 75 go up by
  // 1.3.
  const float usualClimb = std::exchange(zadov.flyUpDistance, 1.3f);

  co_await zadov.Reaches(kNormalPoint);
  zadov.flyUpDistance = usualClimb;
}

// The strike waits for a living runner, so it may come later than x if she is dead when he passes
// it.
Routine StrikeAt(RunDragon& zadov, float x, int setNum) {
  co_await zadov.ReachesWithRunner(x);
  Strike(setNum);
}

// Slow and fast sets take turns: slow at 79, fast at 126, slow at 186, fast at 233 and slow again
// at 263.
Routine BrokenTime(RunDragon& zadov) {
  co_await StrikeAt(zadov, kTimePoints[0], kSlowSet);
  zadov.radarPeriod = RunDragon::kProbePeriod;
  zadov.CheckForObjects();
  co_await StrikeAt(zadov, kTimePoints[1], kFastSet);
  co_await StrikeAt(zadov, kTimePoints[2], kSlowSet);
  co_await StrikeAt(zadov, kTimePoints[3], kFastSet);
  // He flies 0.11 lower from here until the Unduck after the last talk point. The two must stay
  // paired, as each just adds to or takes from cruiseAltitude.
  zadov.Duck();
  co_await StrikeAt(zadov, kTimePoints[4], kSlowSet);
}

Routine Confession() {
  co_await Say(kZadov, "Running hot girl!", {.typing = kShortTypeTime, .hold = 2.5});
  co_await Say(kIchika, "Aw!", {.hold = 2});
  co_await Say(kZadov, "Ichika, there's something I have to tell you...",
               {.typing = kLongTypeTime, .hold = 4.5});
  co_await Say(kZadov, "You know that island on the horizon?", {.hold = 4});
  co_await Say(kZadov, "Long ago that was my home.", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "Infinity's castle is there and I was her dragon.",
               {.typing = kLongTypeTime, .hold = 4.5});
  co_await Say(kZadov, "One day, I realised I had to leave that life.", {.hold = 4.5});
  co_await Say(kZadov, "I escaped at night for the main island,", {.hold = 4.5});
  co_await Say(kZadov, "but just before I fled Infinity cursed me.", {.hold = 4.5});
  co_await Say(kZadov, "\"Fly away now, but return and fade away forever!\"", {.hold = 5});
  co_await Say(kZadov, "And so, until now I've spent my time here.", {.hold = 4.5});
  co_await Say(kZadov, "Meeting you two was the greatest gift ever...", {.hold = 4.5});
  co_await Say(kZadov, "I'll miss you Ichika...", {.typing = kTypeTime, .hold = 3.5});
  co_await Say(kIchika, "Zadov!?...", {.typing = kShortTypeTime, .hold = 2.8});
  HideBubble();
}

Routine HeadForTheIsland(RunDragon& zadov) {
  // This has to come before GotKey: SetRunnersSpeed passes over the motion of a runner who has the
  // key, and she would fall behind him.
  zadov.SpeedUp();
  LeadRunner::present->GotKey();
  // Only x is moved, to 10 ahead of him: with him at 300 the island stands at 310, at the height
  // it already had.
  zadov.island->SetWorldPosition(
      {zadov.Position().x + kIslandDistance, zadov.island->WorldPosition().y});
  zadov.island->Show();

  co_await EndOfFrame();
  Object& camera = *RunManager::instance->mainCamera;
  // Both cameras move the same object, so the one that follows her is switched off before the
  // other is switched on.
  camera.Need<RunCameraIchika>().SetEnabled(false);
  // The island camera reads its target from this when it starts, so it must be set before the
  // camera is enabled, and after the island has been put in place.
  camera.Need<RunCameraIsland>().island = zadov.island;
  camera.Need<RunCameraIsland>().SetEnabled(true);
}

}  // namespace

Routine ZadovAwake(RunDragon& zadov) {
  co_await LevelOpenedAndSettled();
  WarnOfDistortion();
  co_await Pause(3);
  // If she died during the pause, the talk holds off until she is alive again.
  co_await WhileDead();
  co_await Unease();

  co_await zadov.Reaches(kSpeedUpPoint);
  zadov.SpeedUp();
  co_await CloseShave(zadov);
  co_await BrokenTime(zadov);

  co_await zadov.ReachesWithRunner(kTalkPoint2);
  zadov.Unduck();
  // This slows the runners to kRunSpeed along with him, so they stay together through the long
  // talk.
  zadov.SlowDown(0.6f);
  MusicManager& music = *MusicManager::instance;
  // Here the two fades overlap, as nothing waits between them.
  music.FadeOut(music.currentMusic, 2.5f);
  music.FadeIn(Track::overAncientWaters, 0.5f);
  co_await Confession();
  co_await HeadForTheIsland(zadov);
}

}  // namespace nivalune
