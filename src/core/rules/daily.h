#pragma once

#include <string>

#include "core/save/game_data.h"

// What comes round with the clock on the wall: the moon's dream and the item counter's reward.
// Both end for good with the last dream.

namespace nivalune {

bool HasItBeenTwentyThreeHours(const GameData& gd, DateTime now);
bool CanTalkToVada(const GameData& gd, DateTime now);

bool HasItBeenTwentyOneHours(const GameData& gd, DateTime now);
bool CanUseOmegaTools(const GameData& gd, DateTime now);
// "07:05:09", or "Standby..." once the wait is over.
std::string GetCountdownTime(const GameData& gd, DateTime now);
std::string GetOTCountdownTime(const GameData& gd, DateTime now);

}  // namespace nivalune
