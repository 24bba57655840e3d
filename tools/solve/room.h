#pragma once

#include <string>
#include <vector>

#include "solve/plan.h"
#include "solve/simulation.h"

namespace nivalune {

// How much room a solution's presses leave a player whose timing wanders.
struct Room {
  // Each press moved alone by up to `reach` steps either way, that fails: "step 192 +2: falls ...".
  std::vector<std::string> holes;
  // Runs with every press moved at random by up to `reach`, and how many of them took the key.
  int runs = 0;
  int cleared = 0;
};

// On the final level each leg is played on its own, as a player starts afresh at each hit, and a
// run clears when every leg does.
Room MeasureRoom(Simulation& game, const Plan& plan, int reach, int runs, uint64_t seed);

}  // namespace nivalune
