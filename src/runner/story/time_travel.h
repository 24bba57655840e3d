#pragma once

#include "core/audio/clips.h"
#include "engine/routine/routine.h"

// What the vision of level 99 and the flashbacks of level 100 have in common.

namespace nivalune {

// The clock covers the screen, time slows, and that track takes over.
Routine LeaveThisTime(Track music);
// A gong, and a second later time runs as usual.
Routine EnterOtherTime();
// Rolls the date for that long, unless the level is over.
Routine ShowDate(const char* date, double seconds);

}  // namespace nivalune
