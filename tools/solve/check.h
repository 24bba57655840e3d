#pragma once

#include "solve/simulation.h"
#include "solve/traps.h"

namespace nivalune {

// Holds a level and its replays to the rules of docs/levels.md. Returns one line for each fault.
std::vector<std::string> CheckLevel(const LevelChoice& level, const Replays& replays,
                                    TrapSearch search);

}  // namespace nivalune
