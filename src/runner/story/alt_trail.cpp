// Level 95: Ichika runs leftwards at barriers that each strike removes just in time.
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"
#include "world/flying_enemies.h"

namespace nivalune {
namespace {

constexpr int kGentleSet = 1;
constexpr float kSummit = 18;

// She runs leftwards and the points are awaited one after another, so the rows have to stay in
// order of falling x. A null name means that nothing is removed or changed there.
constexpr struct {
  float x;
  float lowest = Mark{}.lowest;
  const char* barrier = nullptr;
  // It stops climbing over what is ahead of it.
  const char* bird = nullptr;
} kTimePoints[] = {{136, kSummit},
                   {129, kSummit},
                   {122, kSummit},
                   {.x = 112, .barrier = "Block3"},
                   {96},
                   {.x = 79, .barrier = "Block2", .bird = "RunEnemyBirdRadarOff"},
                   {.x = 61, .barrier = "Block1"}};

}  // namespace

Routine AltTrail(LeadRunner& ichika) {
  const RunManager& run = *RunManager::instance;
  WarnOfDistortion();
  co_await LevelOpened();
  for (const auto& point : kTimePoints) {
    co_await Passes(ichika, {.x = point.x, .right = false, .lowest = point.lowest});
    if (point.barrier) run.levelObject->Child(point.barrier).Hide();
    if (point.bird) run.levelObject->Child(point.bird).Need<RunEnemyBird>().TurnOffRadarEtc();
    // The previous distortion is stopped first, so that two of them do not set the time scale
    // against each other.
    ichika.timeCo.Stop();
    Strike(kGentleSet);
  }
  co_await Passes(ichika, {.x = 37, .right = false});
  ichika.timeCo.Stop();
  ForcedStrike(0.4f);

  co_await KeyTaken(ichika);
  // She may take the key while time is still distorted.
  SetTimeScale(1);
  co_await Pause(1);
  // Raises the camera by 30 times 0.03, which is 0.9 units, in steps a tenth of a second apart.
  for (int nudge = 0; nudge < 30; ++nudge) {
    run.mainCamera->position.y += 0.03f;
    co_await Pause(0.1);
  }
}

}  // namespace nivalune
