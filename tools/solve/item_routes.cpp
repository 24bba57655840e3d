#include "solve/item_routes.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "solve/search.h"
#include "solve/timing.h"

namespace nivalune {
namespace {

// Physics steps to spend: on a run's first item and on its key, on a further item, and on each
// unit of the way to that one.
constexpr int64_t kLongSearch = 200'000;
constexpr int64_t kShortSearch = 6'000;
constexpr int64_t kPerUnit = 900;
// The jump that took the last item may have to change for the next.
constexpr int kBackOffs[] = {0, 160};
// What lies this near an item that is out of reach is not worth a search of its own.
constexpr float kNeighbourhood = 2.5f;

// A run in the making, which ends just after its latest item.
struct Stretch {
  Plan plan;
  ItemSet items;
  int lastPickup = 0;
};

class Collector {
 public:
  Collector(Simulation& game, const ItemRouteOptions& options)
      : game_(game), options_(options), seed_(options.seed) {
    for (const int item : options.order) wanted_.set(item);
  }

  ItemRoutes Run() {
    for (const int item : options_.order) {
      if (wanted_[item]) RunFor(item);
    }
    return routes_;
  }

 private:
  void RunFor(int first) {
    std::vector<Stretch> stretches{{}};
    const SearchResult opening = Extend(stretches, first, 0, kLongSearch);
    if (!opening.found) return GiveUp(first, "is out of reach: " + opening.report);

    std::vector<Vec2> missed;
    for (const int item : options_.order) {
      const Vec2 at = game_.items()[item];
      if (!wanted_[item] || stretches.back().items[item]) continue;
      const bool hopeless = !missed.empty() && Distance(missed.back(), at) < kNeighbourhood;
      if (hopeless || !Add(stretches, item)) missed.push_back(at);
    }

    // The last items may have led into a dead end.
    SearchResult finish;
    for (size_t drop = 1; stretches.size() > 1; drop *= 2) {
      finish = Finish(stretches.back(), stretches.size() == 2 ? kLongSearch : kLongSearch / 4);
      if (finish.found) return Keep(finish);
      stretches.resize(
          stretches.size() == 2 ? 1 : stretches.size() - std::min(drop, stretches.size() - 2));
    }
    finish = SearchFrom({}, 0, {.items = ItemSet().set(first)}, kLongSearch);
    finish.found ? Keep(finish) : GiveUp(first, "leaves no way to the key: " + finish.report);
  }

  bool Add(std::vector<Stretch>& stretches, int item) {
    game_.Seek(stretches.back().plan, stretches.back().lastPickup);
    const float way = Distance(game_.now().lead().at, game_.items()[item]);
    const auto budget = kShortSearch + static_cast<int64_t>(kPerUnit * way);
    return std::ranges::any_of(
        kBackOffs, [&](int backOff) { return Extend(stretches, item, backOff, budget).found; });
  }

  SearchResult Extend(std::vector<Stretch>& stretches, int item, int backOff, int64_t budget) {
    const Stretch& last = stretches.back();
    const Goal goal{Goal::Kind::kItems, ItemSet(last.items).set(item), wanted_};
    const int from = last.lastPickup - backOff;
    const SearchResult result = SearchFrom(last.plan, from, goal, budget);
    if (!result.found) return result;

    const ItemSet items = result.end.items & wanted_;
    game_.Seek(result.plan, from);
    while ((items & ~game_.now().items).any() && game_.now().running()) game_.Advance(result.plan);
    stretches.push_back({result.plan, items, game_.now().step});
    return result;
  }

  SearchResult Finish(const Stretch& stretch, int64_t budget) {
    SearchResult result;
    for (const int backOff : kBackOffs) {
      result =
          SearchFrom(stretch.plan, stretch.lastPickup - backOff, {.items = stretch.items}, budget);
      if (!result.exhausted) break;
    }
    return result;
  }

  SearchResult SearchFrom(const Plan& plan, int step, const Goal& goal, int64_t budget) {
    game_.Seek(plan, step);
    return Search(game_, plan, goal,
                  {static_cast<int64_t>(budget * options_.effort), seed_++, {}, options_.guide});
  }

  void Keep(const SearchResult& run) {
    // Items may be hard to get, so the windows are only reported, and measured no wider than
    // needed.
    const Timing timing(game_, run.plan, /*tolerance=*/0, run.end.items & wanted_);
    wanted_ &= ~timing.trail().back().items;
    routes_.runs.push_back({timing.plan(), timing.trail().back(), timing.DescribeNarrowest()});
  }

  void GiveUp(int item, const std::string& reason) {
    const Vec2 at = game_.items()[item];
    routes_.failures.push_back(fmt::format("item {} at {} {}", item, Describe(at), reason));
    wanted_.reset(item);
    for (const int other : options_.order) {
      if (!wanted_[other] || Distance(game_.items()[other], at) >= kNeighbourhood) continue;
      routes_.failures.push_back(fmt::format("item {} at {}, beside it, was not sought", other,
                                             Describe(game_.items()[other])));
      wanted_.reset(other);
    }
  }

  Simulation& game_;
  const ItemRouteOptions& options_;
  uint64_t seed_;
  ItemSet wanted_;
  ItemRoutes routes_;
};

}  // namespace

ItemRoutes FindItemRoutes(Simulation& game, const ItemRouteOptions& options) {
  return Collector(game, options).Run();
}

std::vector<int> ItemsAlong(const Simulation& game, const Trail& trail) {
  std::vector<int> order(game.items().size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> nearestAt;
  for (const Vec2 item : game.items()) {
    const auto gap = [&](const Moment& moment) {
      // What hangs a jump above her belongs to her stretch, not to the floor above.
      const Vec2 apart = item - moment.lead().Middle();
      const float rise = apart.y < 0 ? 2 * apart.y : std::max(apart.y - 2.5f, 0.f) + apart.y / 10;
      return Vec2{apart.x, rise}.Length();
    };
    nearestAt.push_back(std::ranges::min_element(trail, {}, gap)->step);
  }
  std::ranges::stable_sort(order, {}, [&](int item) { return nearestAt[item]; });
  return order;
}

}  // namespace nivalune
