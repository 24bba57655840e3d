#pragma once

#include "solve/key_route.h"
#include "solve/timing.h"

// Each hit on the villain puts the runners back on fixed marks, from which a player times her
// presses afresh. So the final level is solved and judged leg by leg; every other has one leg.
namespace nivalune {

// Stops after the first leg that falls short.
KeyRoute FindRouteByLegs(Simulation& game, const KeyRouteOptions& options);
// For a plan that takes the key.
std::optional<Mishap> FindMishapByLegs(Simulation& game, const Plan& plan, int tolerance);

}  // namespace nivalune
