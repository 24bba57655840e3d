/*
 * Finds a way to the key by turns of searching and judging. Each way found is retimed; presses
 * with too narrow a window become bans, and the next search takes over some steps before the
 * trouble, keeping the plan up to there. The bans pile up over the attempts, while the best way so
 * far is the base for the next one.
 */
#include "solve/key_route.h"

#include <fmt/core.h>

#include <algorithm>

#include "solve/search.h"
#include "solve/timing.h"

namespace nivalune {
namespace {

constexpr int kAttempts = 25;
// A new search takes over this many steps before the trouble, and twice as many each time that
// the trouble comes back.
constexpr int kBackOff = 120;

Ban BanOf(const Timing& timing, size_t index) {
  // The window runs from `early` steps before the press to `late` steps after it. The ban covers
  // the ground between the runner's places at both ends, for the way she faces.
  const auto [early, late] = timing.windows()[index];
  const Vec2 first = timing.Presser(index, -early).at;
  const Vec2 last = timing.Presser(index, late).at;
  const Figure& presser = timing.Presser(index);
  Ban ban{Rect{first, first}.Joined({last, last}).Grown(0.05f), presser.right};
  // From a standstill it is the moment that is wrong, not the place.
  if (presser.standing) {
    // A press at step 300 with 2 steps early and 1 late bans steps 298 to 301.
    ban.firstStep = timing.plan()[index].step - early;
    ban.lastStep = timing.plan()[index].step + late;
  }
  return ban;
}

// A way with its presses centred, and what is still wrong with it.
struct Review {
  KeyRoute route;
  int troubleStep = 0;
  std::vector<Ban> bans;
};

Review Retime(Simulation& game, const Plan& plan, int tolerance) {
  Timing timing(game, plan, tolerance);
  Review review{{KeyRoute::Verdict::kUnfair, timing.plan(), timing.trail().back().step}};
  std::string& report = review.route.report;

  const std::vector<Window>& windows = timing.windows();
  for (size_t i = 0; i < windows.size(); ++i) {
    // A tolerance of 3 needs a width of at least 7: the press itself and 3 steps either way.
    if (windows[i].Width() > 2 * tolerance) continue;
    // The trouble is at the first narrow window, but the later ones are banned as well.
    if (review.bans.empty()) review.troubleStep = timing.plan()[i].step;
    review.bans.push_back(BanOf(timing, i));
    report += fmt::format("\n  too narrow a window: {}", timing.DescribeWindow(i));
  }
  // Mishaps are sought only once every window is wide enough.
  if (!review.bans.empty()) return review;

  report = timing.DescribeNarrowest();
  if (const auto mishap = FindMishap(game, timing.plan(), timing.trail(), tolerance)) {
    review.troubleStep = mishap->step;
    report += "\n  " + mishap->description;
  } else {
    review.route.verdict = KeyRoute::Verdict::kFair;
  }
  return review;
}

// From that step of the plan, by the places that it has not passed by then.
SearchResult SearchOnFrom(Simulation& game, const Plan& plan, int step,
                          const std::vector<Vec2>& via, std::vector<int>& passedAt,
                          const SearchOptions& options) {
  SearchResult result{.plan = plan};
  game.Seek(plan, step);
  for (size_t i = 0; i < via.size(); ++i) {
    // A place passed before `step` lies in the part of the plan that is kept.
    if (passedAt[i] < step) continue;
    result = Search(game, result.plan, {.kind = Goal::Kind::kPlace, .place = via[i]}, options);
    if (!result.found) {
      result.report = fmt::format("on the way to {}, {}", Describe(via[i]), result.report);
      return result;
    }
    passedAt[i] = result.end.step;
  }
  return Search(game, result.plan, {}, options);
}

}  // namespace

KeyRoute RetimeKeyRoute(Simulation& game, const Plan& plan, int tolerance) {
  return Retime(game, plan, tolerance).route;
}

KeyRoute FindKeyRoute(Simulation& game, const KeyRouteOptions& options) {
  // The budget counts from the steps already played, so a game can be used for several calls. With
  // no budget the loop never runs, and the verdict stays kNoWay.
  const int64_t lastStep = game.stepsPlayed() + options.budget;
  std::vector<int> passedAt(options.via.size());
  SearchOptions search{.seed = options.seed};
  Review best;
  int backOff = kBackOff;
  for (int attempt = 0; attempt < kAttempts && game.stepsPlayed() < lastStep; ++attempt) {
    const int from = std::max(best.troubleStep - backOff, 0);
    // A search from the middle gets a quarter of what is left, so that later attempts can still go
    // further back; one from the start may use it all.
    search.budget = (lastStep - game.stepsPlayed()) / (from > 0 ? 4 : 1);
    // Worked on as a copy, since `passedAt` has to match the plan in `best`, which this attempt
    // may not replace.
    std::vector<int> passing = passedAt;
    const SearchResult way =
        SearchOnFrom(game, best.route.plan, from, options.via, passing, search);
    ++search.seed;
    // For trouble that stays at step 1000, the searches start from 880, 760, 520, 40 and then 0.
    backOff *= 2;
    if (!way.found && attempt == 0)
      return {KeyRoute::Verdict::kNoWay, way.plan, way.end.step, way.report};
    // Not even a fresh start gets round the bans, so the best way so far is returned.
    if (!way.found && from == 0) break;
    if (!way.found) continue;

    Review review = Retime(game, way.plan, options.tolerance);
    if (review.route.verdict == KeyRoute::Verdict::kFair) return review.route;
    search.bans.insert(search.bans.end(), review.bans.begin(), review.bans.end());
    // Trouble well past the old one is new trouble, and gets a short back-off again.
    if (review.troubleStep > best.troubleStep + kBackOff || attempt == 0) backOff = kBackOff;
    // A way that goes wrong much earlier than the best is dropped, though its bans stay.
    if (review.troubleStep + kBackOff < best.troubleStep && from > 0) continue;
    best = std::move(review);
    passedAt = passing;
  }
  return best.route;
}

}  // namespace nivalune
