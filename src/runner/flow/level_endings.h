#pragma once

#include "engine/routine/routine.h"

// The turns of the story that some levels take in the middle of their clear sequence.

namespace nivalune {

class LeadRunner;

// As the sequence starts.
void BeginLevelEnding(LeadRunner& lead);
// After the letters. It may leave time slowed until the scene is left.
Routine PlayLevelEnding(LeadRunner& lead);
// Before the curtain falls.
Routine FinishLevelEnding(LeadRunner& lead);

}  // namespace nivalune
