#pragma once

#include "engine/routine/routine.h"

namespace nivalune {

class LeadRunner;
class Text;

// Shows the tip of her level for a while, if it has one and she is still running by then.
Routine ShowLevelTip(const LeadRunner& lead, Text& tipText);

}  // namespace nivalune
