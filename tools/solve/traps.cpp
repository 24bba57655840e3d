#include "solve/traps.h"

#include <algorithm>
#include <map>

#include "engine/math/random.h"
#include "solve/search.h"

namespace nivalune {
namespace {

constexpr int kOutings = 40;
constexpr int64_t kRoamingBudget = 50'000;
constexpr int64_t kEscapeBudget = 150'000;
// Anything this near to a trap is taken for the same one.
constexpr float kTrapRadius = 3;

class TrapFinder {
 public:
  TrapFinder(Simulation& game, const Plan& solution, TrapSearch search)
      : game_(game), solution_(solution), search_(search) {}

  // Leaves the solution at points all along it and presses at random for a while. This is what
  // pushes boxes astray, misses rides and parts two runners.
  void MakeOutings(int steps) {
    const int outings = static_cast<int>(kOutings * search_.effort);
    Random random(search_.seed);
    for (int outing = 0; outing < outings; ++outing) {
      game_.Seek(solution_, steps * outing / outings);
      const Moment& now = game_.now();
      Plan plan = UpTo(solution_, now.step);
      const int end = now.step + random.Int(100, 500);
      const int longestPause = random.Int(20, 250);
      for (int step = now.step; (step += random.Int(1, longestPause)) < end;) {
        const Key keys[] = {Key::kSpace, kIchikaKey, kPartnerKey};
        plan.push_back({step, now.runnerCount == 2 ? random.Pick(keys) : Key::kSpace});
      }
      while (now.running() && now.step < end) game_.Advance(plan);
      if (now.running()) TryToEscape(plan);
    }
  }

  // Seeks out ground on which she has not yet run, or not that way round, which leads over the key
  // and back along the level. In a trap she is bound to stall, so only those places are tried.
  void Roam() {
    std::map<uint64_t, std::pair<Simulation::Checkpoint, Plan>> stalls;
    const auto note = [&](const Plan& plan) {
      const auto [stall, isNew] = stalls.try_emplace(PlaceOf(game_.now()));
      if (isNew) stall->second = {game_.Save(), plan};
    };
    game_.Seek({}, 0);
    Search(game_, {}, {Goal::Kind::kEverywhere},
           {.budget = static_cast<int64_t>(kRoamingBudget * search_.effort),
            .seed = search_.seed,
            .guide = solution_,
            .onStall = note});
    for (const auto& [place, stall] : stalls) {
      game_.Restore(stall.first);
      TryToEscape(stall.second);
    }
  }

  const std::vector<Trap>& traps() const { return traps_; }

 private:
  static uint64_t PlaceOf(const Moment& now) {
    Digest digest;
    digest.Add(now.progress);
    for (const Figure& figure : now.figures()) {
      digest.Add(figure.at.x, figure.standing ? 0.5f : 4).Add(figure.at.y, 1);
      digest.Add(figure.right).Add(figure.standing);
    }
    return digest.value();
  }

  // From the present moment, to which the plan has led.
  void TryToEscape(const Plan& plan) {
    const Moment start = game_.now();
    const Vec2 at = start.lead().at;
    const auto near = [&](const Trap& trap) { return Distance(trap.at, at) < kTrapRadius; };
    if (std::ranges::any_of(traps_, near)) return;
    const SearchResult way = Search(game_, plan, {Goal::Kind::kAnyEnd}, {kEscapeBudget});
    if (!way.found) traps_.push_back({at, plan, start.step, way.report});
  }

  Simulation& game_;
  const Plan& solution_;
  const TrapSearch search_;
  std::vector<Trap> traps_;
};

}  // namespace

std::vector<Trap> FindTraps(Simulation& game, const Plan& solution, int steps, TrapSearch search) {
  TrapFinder finder(game, solution, search);
  finder.Roam();
  finder.MakeOutings(steps);
  return finder.traps();
}

}  // namespace nivalune
