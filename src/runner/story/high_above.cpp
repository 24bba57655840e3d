// Level 96: the heroine drops out of the sky, and time is slow and fast by turns.
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"

namespace nivalune {
namespace {

constexpr int kFastSet = 0;
constexpr int kSlowSet = 1;
constexpr float kTimePoints[] = {64, 80, 98, 116, 133, 150, 166};

}  // namespace

Routine HighAbove(LeadRunner& zorine) {
  WarnOfDistortion();
  co_await Arrive();
  co_await WhileDead();
  co_await Remark(kHeroine, "So close...", {.typing = kShortTypeTime, .delay = 1, .hold = 2.2});

  co_await RunnerReaches(19);
  Strike(kSlowSet);
  co_await RunnerReaches(31);
  Strike(kFastSet);
  RunManager::instance->rainPrefab2D->Hide();
  co_await RunnerReaches(35);
  co_await Remark(kHeroine, "Infinity?!", {.hold = 2});

  bool slow = false;
  for (const float point : kTimePoints) {
    co_await RunnerReaches(point);
    slow = !slow;
    Strike(slow ? kSlowSet : kFastSet);
  }
  co_await KeyTaken(zorine);
  SetTimeScale(1);
}

}  // namespace nivalune
