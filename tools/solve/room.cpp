/*
 * Measures how far a plan's presses can stray before it fails, one leg at a time. MeasureRoom
 * first records the plan itself to learn which presses belong to the leg and how long it lasts.
 * FindHoles then moves each press alone, and after it come the random runs that move all of the
 * leg's presses together. A run counts as cleared only if it takes the key in every leg.
 */
#include "solve/room.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/math/random.h"

namespace nivalune {
namespace {

constexpr int kLongestRun = 60'000;
// A moved run that has not taken the key this long after the planned one counts as lost.
constexpr int kOverdue = 250;

struct Leg {
  // The presses that fall within it.
  size_t first = 0;
  // One past the last press, as an index into the plan.
  size_t end = 0;
  int steps = 0;
};

bool TakesKey(Simulation& game, const Plan& plan, int lastStep) {
  const Moment& now = game.now();
  while (now.running() && now.step < lastStep) game.Advance(plan);
  return now.fate == Fate::kKey;
}

Plan Moved(Plan plan, size_t press, int shift, int earliest) {
  plan[press].step = std::max(plan[press].step + shift, earliest);
  // The moved press may have passed a neighbour, and plans must be in order of step.
  std::ranges::sort(plan);
  return plan;
}

void FindHoles(Simulation& game, const Plan& plan, const Leg& leg, int reach, int start,
               Room& room) {
  for (size_t press = leg.first; press < leg.end; ++press) {
    for (int shift = -reach; shift <= reach; ++shift) {
      if (shift == 0) continue;
      const Plan moved = Moved(plan, press, shift, start + 2);
      // Both plans agree until just before the earlier of the two places: for a press at 192 moved
      // to 189, that is step 188.
      game.Seek(moved, std::min(plan[press].step, moved[press].step) - 1);
      if (TakesKey(game, moved, leg.steps + kOverdue)) continue;
      room.holes.push_back(
          fmt::format("step {} {:+}: she {}", plan[press].step, shift, game.DescribeNow()));
    }
  }
}

}  // namespace

Room MeasureRoom(Simulation& game, const Plan& plan, int reach, int runs, uint64_t seed) {
  Room room{.runs = runs};
  std::vector<bool> cleared(runs, true);
  for (int legNumber = 0; legNumber < game.legs(); ++legNumber) {
    game.EnterLeg(legNumber, plan);
    const int start = game.now().step;
    const Trail trail = game.Record(plan, kLongestRun);
    if (trail.back().fate != Fate::kKey) {
      room.holes.push_back(
          fmt::format("leg {}: the replay itself {}", legNumber + 1, game.DescribeNow()));
      // If the plan itself fails a leg, no run can clear, and later legs are not looked at.
      cleared.assign(cleared.size(), false);
      break;
    }
    const Leg leg{UpTo(plan, start).size(), UpTo(plan, trail.back().step).size(),
                  static_cast<int>(trail.size())};
    FindHoles(game, plan, leg, reach, start, room);
    for (int run = 0; run < runs; ++run) {
      if (!cleared[run]) continue;
      // Each run and leg has its own seed, so the draws do not depend on which other runs were
      // skipped. Seed 1, run 2, leg 0 gives 1,000,003 + 262 = 1,000,265.
      Random random(seed * 1'000'003 + run * 131 + legNumber);
      Plan moved = plan;
      for (size_t press = leg.first; press < leg.end; ++press) {
        moved[press].step = std::max(plan[press].step + random.Int(-reach, reach), start + 2);
      }
      // Sorting waits until all presses are moved, because the loop pairs moved and plan by index.
      std::ranges::sort(moved);
      game.Restart(random.Next());
      cleared[run] = TakesKey(game, moved, leg.steps + kOverdue);
    }
  }
  game.LeaveLegs();
  room.cleared = static_cast<int>(std::ranges::count(cleared, true));
  return room;
}

}  // namespace nivalune
