#pragma once

#include "solve/simulation.h"

namespace nivalune {

// A place where she lives on, and can neither reach the key nor die.
struct Trap {
  Vec2 at;
  // What leads there.
  Plan plan;
  int steps = 0;
  // What was tried to get out.
  std::string report;
};

struct TrapSearch {
  float effort = 1;
  uint64_t seed = 1;
};

// Strays from a solution that takes `steps`. What it finds is a sample, larger with more effort.
std::vector<Trap> FindTraps(Simulation& game, const Plan& solution, int steps, TrapSearch search);

}  // namespace nivalune
