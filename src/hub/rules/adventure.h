#pragma once

#include <string_view>

#include "core/save/game_data.h"
#include "engine/math/random.h"

// What an adventure brings.

namespace nivalune {

struct AdventureOutcome {
  // The scene of a surprise, with its `luckyNum`; empty when the adventure pays gold.
  std::string_view scene{};
  int luckyNum = 0;
  int gold = 0;
  bool jackpot = false;
};

AdventureOutcome RollAdventure(const GameData& gd, int girlID, int chapter, Random& random);

// Whether she may meet that chest event (0 is A) now.
bool LuckyAdvNumberOK(const GameData& gd, int luckyAdvNum, int girlID, int chapter);

}  // namespace nivalune
