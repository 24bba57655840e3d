#pragma once

#include "engine/engine.h"
#include "runner/lead_runner.h"
#include "world/script.h"

// The runners' own scripts, one a level. Their points are x positions of the lead runner.

namespace nivalune {

// Ichika's.
Routine ShowTime(LeadRunner& ichika);
Routine DoubleTrouble(LeadRunner& ichika);
Routine HappyToHelp(LeadRunner& ichika);
Routine ApproachingSolomons(LeadRunner& ichika);
Routine BadBadGirl(LeadRunner& ichika);
Routine TimeDistortion(LeadRunner& ichika);
Routine AltTrail(LeadRunner& ichika);
Routine FinalRun(LeadRunner& ichika);

// The heroine's.
Routine TimeToShine(LeadRunner& zorine);
Routine RiseAndShine(LeadRunner& zorine);
Routine HighAbove(LeadRunner& zorine);
Routine NearingTheEnd(LeadRunner& zorine);
Routine LastKey(LeadRunner& zorine);

// The flashback that opens block 1 to 4 of the final level.
Routine TimeAnomaly(int blockNum);

// A line that stands alone: the bubble goes when it has been held.
inline Routine Remark(Speaker speaker, const char* text, Timing timing) {
  co_await Say(speaker, text, timing);
  HideBubble();
}

inline Routine KeyTaken(const LeadRunner& runner) {
  co_await When([&] { return runner.gotKey; });
}

}  // namespace nivalune
