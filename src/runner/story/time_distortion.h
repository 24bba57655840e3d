#pragma once

#include "engine/routine/routine.h"

// The strikes that bend time in the late levels. All act on the lead runner.

namespace nivalune {

// Turns the tip line into the warning that each strike shows.
void WarnOfDistortion();

// Starts a strike as her `timeCo`: lightning, a moment of slow motion, and then a new time scale.
// That is 1 after the last strike, else `forceTime` if above 0, else drawn from her set `setNum`.
void DistortTime(bool lastStrike, float forceTime, int setNum);
inline void Strike(int setNum) { DistortTime(false, 0, setNum); }
inline void ForcedStrike(float timeScale) { DistortTime(false, timeScale, 0); }
inline void LastStrike() { DistortTime(true, 0, 0); }

void SetTimeScale(float scale);
// How a strike or a teleport begins: lightning, and the first instant of slow motion.
Routine Flash();
// She comes out of nowhere, once the level is under way.
Routine Arrive();

}  // namespace nivalune
