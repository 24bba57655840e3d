#pragma once

#include "core/links.h"

namespace nivalune {

// Makes what was picked up in the level `selectedGirlID` the player's for good. True when there was
// anything to bank. The caller saves.
bool BankHaul(const RunnerLink::Haul& haul);

}  // namespace nivalune
