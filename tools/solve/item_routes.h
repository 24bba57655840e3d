#pragma once

#include "solve/simulation.h"

namespace nivalune {

struct ItemRun {
  Plan plan;
  // At the key.
  Moment end;
  // Its narrowest window, if it is new.
  std::string report;
};

struct ItemRoutes {
  std::vector<ItemRun> runs;
  // One line for each item that no run takes.
  std::vector<std::string> failures;
};

struct ItemRouteOptions {
  // The items to take, in the order in which to seek them.
  std::vector<int> order;
  // The level's solution, if there is one.
  Plan guide;
  // Scales how long an item is sought.
  float effort = 1;
  uint64_t seed = 1;
};

// Runs to the key that between them take the items, each as many as it can.
ItemRoutes FindItemRoutes(Simulation& game, const ItemRouteOptions& options);

// The level's items in the order in which a run comes nearest to them.
std::vector<int> ItemsAlong(const Simulation& game, const Trail& trail);

}  // namespace nivalune
