// Level 98: strikes come at any time on the way up the pyramid.
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"

namespace nivalune {
namespace {

constexpr const char* kOpenings[] = {
    "Gotta get those last few keys...", "One day it'll all be over...",
    "I'll never give up! You hear me Infinity?!", "No guts, no glory! Believe it!",
    "I've come so far. I won't give up now!"};

}  // namespace

Routine NearingTheEnd(LeadRunner& zorine) {
  Random& random = engine().random;
  WarnOfDistortion();
  co_await Arrive();
  co_await Remark(kHeroine, random.Pick(kOpenings), {.typing = kTypeTime, .delay = 1, .hold = 3.2});
  // Her death stops this script.
  while (!zorine.gotKey) {
    co_await Pause(random.Int(6, 9));
    if (!zorine.gotKey) ForcedStrike(random.Float(0.7f, 1.5f));
  }
  SetTimeScale(1);
}

}  // namespace nivalune
