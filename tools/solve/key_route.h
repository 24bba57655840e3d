#pragma once

#include "solve/simulation.h"

namespace nivalune {

struct KeyRoute {
  enum class Verdict { kNoWay, kUnfair, kFair };

  Verdict verdict = Verdict::kNoWay;
  // The best that was found, even if it falls short.
  Plan plan;
  int steps = 0;
  // The narrowest window, or what went wrong.
  std::string report;
};

struct KeyRouteOptions {
  int tolerance = 0;
  // Physics steps that may be spent.
  int64_t budget = 0;
  uint64_t seed = 1;
  // Places for the lead runner to pass, in order.
  std::vector<Vec2> via;
};

// A way to the key on which every press may come early or late by the tolerance.
KeyRoute FindKeyRoute(Simulation& game, const KeyRouteOptions& options);

// The same for a way that is known to reach the key, without searching.
KeyRoute RetimeKeyRoute(Simulation& game, const Plan& plan, int tolerance);

}  // namespace nivalune
