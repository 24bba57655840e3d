#pragma once

#include "engine/routine/routine.h"

// The turns of the story that some levels take in the middle of their clear sequence.

namespace nivalune {

class LeadRunner;

// As the sequence starts.
void BeginLevelEnding(LeadRunner& lead);
// After the letters. It may leave time slowed; the sequence's end restores it.
Routine PlayLevelEnding(LeadRunner& lead);

}  // namespace nivalune
