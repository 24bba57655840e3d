/*
 * Solves or judges a level one leg at a time. Each leg is entered with the plan made so far, and
 * both functions stop at the first fault and call LeaveLegs before they return.
 */
#include "solve/legs.h"

#include <fmt/core.h>

namespace nivalune {

KeyRoute FindRouteByLegs(Simulation& game, const KeyRouteOptions& options) {
  if (game.legs() == 1) return FindKeyRoute(game, options);
  // Starts as fair so that the loop is entered. Each leg has the full budget to itself.
  KeyRoute whole{KeyRoute::Verdict::kFair};
  for (int leg = 0; leg < game.legs() && whole.verdict == KeyRoute::Verdict::kFair; ++leg) {
    game.EnterLeg(leg, whole.plan);
    const KeyRoute route = FindKeyRoute(game, options);
    whole.verdict = route.verdict;
    // Set, not added up: the count of the last leg solved stands for the whole.
    whole.steps = route.steps;
    whole.plan.insert(whole.plan.end(), route.plan.begin(), route.plan.end());
    whole.report += fmt::format("\n  leg {}: {}", leg + 1, route.report);
  }
  game.LeaveLegs();
  return whole;
}

std::optional<Mishap> FindMishapByLegs(Simulation& game, const Plan& plan, int tolerance) {
  constexpr int kLongestRun = 60'000;
  std::optional<Mishap> mishap;
  for (int leg = 0; leg < game.legs() && !mishap; ++leg) {
    game.EnterLeg(leg, plan);
    // Only the presses from this leg on go with its trail.
    const auto first = plan.begin() + UpTo(plan, game.now().step).size();
    const Trail trail = game.Record(plan, kLongestRun);
    mishap = FindMishap(game, Plan(first, plan.end()), trail, tolerance);
  }
  game.LeaveLegs();
  return mishap;
}

}  // namespace nivalune
