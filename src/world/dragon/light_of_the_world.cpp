// Level 77: in the Living Springs the heroine wakes.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "runner/flow/run_manager.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

constexpr float kDuckPoint = 100;
constexpr float kRisePoint = 161.5f;
constexpr float kSlowMoStopPoint = 175;

// Returns at once, leaving the bubble as it is, if Ichika is alive and no more than kNear behind
// him; being ahead of him counts too. Otherwise the bubble is hidden first, so that no old line
// hangs there during the wait.
Routine CaughtUp(const RunDragon& zadov) {
  const auto caughtUp = [&] {
    const LeadRunner& ichika = *LeadRunner::present;
    return !ichika.dead && ichika.Position().x >= zadov.Position().x - RunDragon::kNear;
  };
  if (!caughtUp()) HideBubble();
  co_await When(caughtUp);
}

// She sits up, the darkness lifts, and she turns to look ahead.
Routine Awaken(RunDragon& zadov) {
  constexpr double kBeat = 0.25;
  constexpr int kOrderBehindIchika = 4;
  Object& heroine = *zadov.figure;
  auto& picture = heroine.Need<SpriteRenderer>();
  auto& animator = heroine.Need<Animator>();

  // A beat precedes each picture and two more follow the loop, so four pictures would take (4 + 2)
  // * 0.25 = 1.5 in all.
  for (size_t step = 0; step < zadov.riseUp.size(); ++step) {
    co_await Pause(kBeat);
    // Stops the animator from replacing the sprite set in the next line. It comes after the pause,
    // so her old pose lasts through the first beat.
    animator.SetEnabled(false);
    picture.sprite = zadov.riseUp[step];
    // The darkness goes with the second picture, so riseUp needs at least two for this to happen.
    if (step == 1) RunManager::instance->darkBGCamera->Hide();
  }
  co_await Pause(kBeat);
  heroine.turn = 0;
  picture.order = kOrderBehindIchika;
  co_await Pause(kBeat);
  // Enabled again after the last picture has had its beat, and then told to show the riding pose.
  animator.SetEnabled(true);
  animator.SetInt(kPoseParameter, static_cast<int>(Pose::kRide));
}

}  // namespace

Routine LightOfTheWorld(RunDragon& zadov) {
  static constexpr const char* kHopes[] = {"Hope this works!", "Hang in there princess!",
                                           "I believe!"};
  co_await LevelOpenedAndSettled();
  co_await Pause(6);
  co_await CaughtUp(zadov);
  co_await Say(kZadov, "The Springs are just ahead!", {.delay = 1, .hold = 3});
  co_await CaughtUp(zadov);
  co_await Say(kIchika, engine().random.Pick(kHopes), {.typing = kShortTypeTime, .hold = 2});
  HideBubble();

  co_await zadov.Reaches(kDuckPoint);
  zadov.cruiseAltitude -= 0.33f;

  co_await zadov.ReachesWithRunner(kRisePoint);
  zadov.verticalSpeed = 0.57f;
  // Together with the 0.33 taken off at the duck point, this leaves him 1.43 - 0.33 = 1.1 above
  // his first cruising height.
  zadov.cruiseAltitude += 1.43f;
  engine().clock.timeScale = kSlowMotion;
  co_await Awaken(zadov);

  co_await zadov.Reaches(kSlowMoStopPoint);
  // Slow motion covers the whole awakening and lasts until he reaches x 175, so both have to be
  // over before time runs normally again.
  engine().clock.timeScale = 1;
  co_await WhileDead();
  zadov.SlowDown(0.5f);
}

}  // namespace nivalune
