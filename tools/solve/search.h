#pragma once

#include <functional>

#include "engine/math/rect.h"
#include "solve/goal.h"
#include "solve/simulation.h"

namespace nivalune {

// Presses that are not to be tried, because they have proved unfair.
struct Ban {
  Rect area;
  bool right = true;
  int firstStep = 0;
  int lastStep = INT32_MAX;
};

struct SearchOptions {
  // Physics steps that may be spent.
  int64_t budget = 0;
  // Another one tries things in another order.
  uint64_t seed = 1;
  std::vector<Ban> bans;
  // A way to the key that is known to work.
  Plan guide;
  // Every press is for both runners, as with one hand.
  bool oneHand = false;
  // Told how she got there whenever she is left standing, or going round in circles.
  std::function<void(const Plan&)> onStall;
};

struct SearchResult {
  bool found = false;
  // Nothing was left to try.
  bool exhausted = false;
  // The way found and where it ends, or else the most promising attempt.
  Plan plan;
  Moment end;
  // For a failure: how far she got, and what stopped her.
  std::string report;
};

// Looks for presses that lead from the simulation's present moment to the goal. `plan` is how she
// got there; its later presses are dropped.
SearchResult Search(Simulation& game, const Plan& plan, const Goal& goal,
                    const SearchOptions& options);

}  // namespace nivalune
