/*
 * Shows the sleep marks one by one, a second apart, over and over until the lead runner dies or
 * takes the key, then plays the wake clip and shows the wake mark.
 */
#include "world/dragon/run_zadov_sleeping.h"

#include "engine/animation/animator.h"
#include "runner/lead_runner.h"

namespace nivalune {

Routine RunZadovSleeping::ZadovSleepingZs() {
  co_await EndOfFrame();
  const LeadRunner& ichika = *LeadRunner::present;
  for (size_t mark = 0; !ichika.dead && !ichika.gotKey; mark = (mark + 1) % sleepMarks.size()) {
    // After the last mark the count wraps to 0, and the row is cleared before it fills again.
    if (mark == 0) HideSleepMarks();
    sleepMarks[mark]->Show();
    co_await Seconds(1);
  }
  co_await Seconds(2);
  HideSleepMarks();
  object().Need<Animator>().Play(kWakeClip);
  co_await Seconds(1);
  wakeMark->Show();
}

void RunZadovSleeping::HideSleepMarks() {
  for (Object* mark : sleepMarks) mark->Hide();
}

}  // namespace nivalune
