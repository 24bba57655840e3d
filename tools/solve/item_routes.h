#pragma once

#include "solve/simulation.h"

namespace nivalune {

struct ItemRun {
  Plan plan;
  // At the key.
  Moment end;
};

struct ItemRoutes {
  std::vector<ItemRun> runs;
  // One line for each item that no run takes.
  std::vector<std::string> failures;
};

// Runs to the key that between them take the items, each as many as it can, in the order given.
// `effort` scales how long an item is sought.
ItemRoutes FindItemRoutes(Simulation& game, const std::vector<int>& order, float effort,
                          uint64_t seed);

// The level's items in the order in which a run comes nearest to them.
std::vector<int> ItemsAlong(const Simulation& game, const Trail& trail);

}  // namespace nivalune
