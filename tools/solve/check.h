#pragma once

#include <filesystem>
#include <optional>

#include "solve/simulation.h"
#include "solve/traps.h"

namespace nivalune {

// Holds a level and its replays to the rules of docs/levels.md. Returns one line for each fault.
std::vector<std::string> CheckLevel(const LevelChoice& level, const Replays& replays,
                                    TrapSearch search);
// Searches for a way to the key on which both runners jump at every press; returns its replay.
// Finding none proves nothing, but one found shows that the level asks for no separate presses.
std::optional<std::filesystem::path> FindOneHandWay(Simulation& game, const Replays& replays,
                                                    TrapSearch search);

}  // namespace nivalune
