// Level 93: Ichika alone, struck from one speed to the next.
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"

namespace nivalune {
namespace {

// DrawScale takes Ichika's table when she is present, so each of these strikes sets time to 0.5,
// 1.5 or 2, never the same one twice running.
constexpr int kWildSet = 0;
constexpr float kTimePoints[] = {29.5f, 42.5f, 57, 76, 94.5f};
constexpr const char* kOpenings[] = {"Woah!? Where am I?", "Sonic's gone! Aw!",
                                     "No time to lose..."};

}  // namespace

Routine TimeDistortion(LeadRunner&) {
  WarnOfDistortion();
  co_await Arrive();
  co_await Remark(kIchika, engine().random.Pick(kOpenings),
                  {.typing = kShortTypeTime, .delay = 1, .hold = 2.2});
  co_await RunnerReaches(6);
  Strike(kWildSet);
  co_await RunnerReaches(10);
  co_await Remark(kIchika, "What on Earth?!", {.hold = 2});
  // The points must rise, since each is awaited only after the one before it.
  for (const float point : kTimePoints) {
    co_await RunnerReaches(point);
    Strike(kWildSet);
  }
  co_await RunnerReaches(109.5f);
  ForcedStrike(1.1f);
  co_await RunnerReaches(122.5f);
  ForcedStrike(0.5f);
  co_await RunnerReaches(143.5f);
  // Brings the time scale back to 1, so nothing has to reset it afterwards.
  LastStrike();
}

}  // namespace nivalune
