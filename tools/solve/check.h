#pragma once

#include "solve/simulation.h"

namespace nivalune {

// Holds a level and its replays to the rules of docs/levels.md. Returns one line for each fault.
std::vector<std::string> CheckLevel(const LevelChoice& level, const Replays& replays);

}  // namespace nivalune
