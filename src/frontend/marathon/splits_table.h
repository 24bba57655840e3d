#pragma once

#include <string>

#include "core/run_time_state.h"
#include "core/save/game_data.h"

// The tables of level times: columns padded with blanks, for a fixed-width font.

namespace nivalune {

// Level, a dash, the record's split and the player's best for the level.
std::string RecordsTable(const GameData& gd, int mode);
// Level, the finished run's split, the record's that it ran against, and the player's best.
std::string ResultsTable(const GameData& gd, const AppState& run);

}  // namespace nivalune
