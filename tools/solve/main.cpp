/*
 * The command-line tool that makes, keeps and judges the replays of a level. Parse turns the words
 * into a Request, and Serve hands it to the marathon, room, key, item, one-hand or check work. The
 * key comes before the items, because the solution that it writes guides the item search and can
 * set its order. Failures come up as exceptions or as false, and main turns both into the exit
 * status.
 */
#include <fmt/core.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>

#include "core/tables/ids.h"
#include "engine/platform/failure.h"
#include "playtest/playtest.h"
#include "solve/check.h"
#include "solve/item_routes.h"
#include "solve/legs.h"
#include "solve/marathon_journeys.h"
#include "solve/room.h"
#include "solve/timing.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr char kUsage[] =
    "usage: solve [--key|--items|--check|--one-hand] [--fresh] [--tolerance N] [--via X,Y]... "
    "[--order "
    "N,N,...|file] "
    "[--effort N] [--seed N] [--file LEVEL.tmx] [--replays FOLDER] LEVEL, "
    "or solve --room [--reach N] [--runs N] [--seed N] LEVEL, "
    "or solve --marathons [--fresh] [--effort N] [--seed N]";

// Physics steps for a key search at effort 1; --effort scales it, for the marathons too. In a
// level with several legs each leg may spend this much.
constexpr int64_t kKeyBudget = 600'000;

struct Request {
  LevelChoice level;
  std::filesystem::path replays = ProgramFolder() + "/test-data/replays";
  // With none of the three, it does them all.
  bool key = false;
  bool items = false;
  bool check = false;
  bool oneHand = false;
  bool marathons = false;
  bool room = false;
  bool fresh = false;
  std::vector<Vec2> via;
  std::string order;
  float effort = 1;
  uint64_t seed = 1;
  // Steps that each press of a new solution must allow either way; the level's own if not given.
  std::optional<int> tolerance;
  // For --room; with no reach, those that the level is held to.
  std::optional<int> reach;
  int runs = 200;
};

// Reads a list such as "3.5,12" as the two numbers 3.5 and 12, by way of blanks for commas.
std::vector<double> Numbers(std::string list) {
  std::ranges::replace(list, ',', ' ');
  std::vector<double> numbers;
  for (Arguments words(list); !words.AtEnd();) numbers.push_back(words.Number());
  return numbers;
}

Request Parse(std::span<char*> words) {
  Request request;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = words[i];
    // Moves `i` on to the option's value, so the loop does not read that as a word of its own. An
    // option at the very end has no value and brings up the usage.
    const auto value = [&] { return ++i < words.size() ? words[i] : throw FatalError(kUsage); };
    if (word == "--key") {
      request.key = true;
    } else if (word == "--items") {
      request.items = true;
    } else if (word == "--check") {
      request.check = true;
    } else if (word == "--one-hand") {
      request.oneHand = true;
    } else if (word == "--marathons") {
      request.marathons = true;
    } else if (word == "--tolerance") {
      // A negative tolerance counts as 0.
      request.tolerance = std::max(static_cast<int>(Arguments(value()).Number()), 0);
    } else if (word == "--room") {
      request.room = true;
    } else if (word == "--reach") {
      request.reach = static_cast<int>(Arguments(value()).Number());
    } else if (word == "--runs") {
      request.runs = std::max(static_cast<int>(Arguments(value()).Number()), 1);
    } else if (word == "--fresh") {
      request.fresh = true;
    } else if (word == "--via") {
      const std::vector<double> place = Numbers(value());
      if (place.size() != 2) throw FatalError(kUsage);
      request.via.push_back({static_cast<float>(place[0]), static_cast<float>(place[1])});
    } else if (word == "--order") {
      request.order = value();
    } else if (word == "--effort") {
      request.effort = Arguments(value()).Number();
    } else if (word == "--seed") {
      request.seed = static_cast<int64_t>(Arguments(value()).Number());
    } else if (word == "--file") {
      request.level.file = value();
    } else if (word == "--replays") {
      request.replays = value();
    } else if (word.starts_with('-') || request.level.number != 0) {
      // An option that is not known, or a second level.
      throw FatalError(kUsage);
    } else {
      request.level.number = static_cast<int>(Arguments(word).Number());
    }
  }
  // The marathons take no level, and every other task needs one from 1 to kFinalLevel. A number
  // that was not given is still 0 here.
  if (request.marathons && request.level.number == 0) return request;
  if (request.marathons || request.level.number < 1 || request.level.number > kFinalLevel)
    throw FatalError(kUsage);
  if (request.room) return request;
  // Asking for --one-hand alone does not bring in the other three.
  if (!request.key && !request.items && !request.check && !request.oneHand)
    request.key = request.items = request.check = true;
  return request;
}

// The run of a replay that is there and still takes the key.
std::optional<Trail> WorkingRun(Simulation& game, const std::filesystem::path& file) {
  // Leaves the runners time to reach the key after their last press. A plan without presses is
  // played for just these 5,000 steps.
  constexpr int kAfterLastPress = 5'000;
  if (!std::filesystem::exists(file)) return std::nullopt;
  const Plan plan = Replays::Read(file);
  Trail trail = game.Record(plan, (plan.empty() ? 0 : plan.back().step) + kAfterLastPress);
  if (trail.back().fate != Fate::kKey) return std::nullopt;
  return trail;
}

bool SolveKey(Simulation& game, const Request& request, const Replays& replays) {
  const int level = request.level.number;
  const int tolerance = request.tolerance.value_or(ToleranceOf(level));
  KeyRoute route;
  // A replay that works is the starting point, unless a fresh one is asked for or `via` names
  // places to pass, which the old way need not do.
  if (!request.fresh && request.via.empty() && WorkingRun(game, replays.Solution())) {
    const Plan plan = Replays::Read(replays.Solution());
    if (game.legs() == 1) {
      // With one leg the old presses are centred anew, which costs no search, and the result is
      // written below.
      route = RetimeKeyRoute(game, plan, tolerance);
    } else if (!FindMishapByLegs(game, plan, tolerance)) {
      // With several legs the replay is only judged, and its file stays as it is.
      fmt::print("level {}: the replay still takes the key fairly\n", level);
      return true;
    }
  }
  // The verdict starts as kNoWay, so this also holds when there was no replay to retime or it had
  // a mishap.
  if (route.verdict != KeyRoute::Verdict::kFair) {
    const auto budget = static_cast<int64_t>(kKeyBudget * request.effort);
    route = FindRouteByLegs(game, {tolerance, budget, request.seed, request.via});
  }

  if (route.verdict == KeyRoute::Verdict::kNoWay) {
    // The failed attempt goes to a scratch file, so that a solution already there is not
    // overwritten.
    const std::filesystem::path file = ScratchReplay(level, "attempt");
    replays.Write(file, route.plan, route.steps, "Does not reach the key.");
    fmt::print("level {}: NO WAY to the key: {}; see {}\n", level, route.report, file.string());
    return false;
  }
  const bool fair = route.verdict == KeyRoute::Verdict::kFair;
  // An unfair way is stored too, since it does reach the key; only the result tells the caller
  // that it falls short.
  replays.Write(replays.Solution(), route.plan, route.steps, "To the key.");
  fmt::print(
      "level {}: {} in {:.1f} s and {} presses; {}\n", level,
      fair ? "the key" : fmt::format("UNFAIR (windows need {} steps), the key", 2 * tolerance + 1),
      route.steps * kPhysicsStep, route.plan.size(), route.report);
  return fair;
}

// The order comes from one of three places: the list given with --order, the run of a working
// solution, or the plain numbering of the items. The word "file" asks for the last, which also
// serves when no solution works.
std::vector<int> ItemOrder(Simulation& game, const Request& request, const Replays& replays) {
  std::vector<int> order;
  if (!request.order.empty() && request.order != "file") {
    for (const double item : Numbers(request.order)) {
      // Checked before the cast, as the number is later used as an index.
      if (item < 0 || item >= game.items().size())
        throw FatalError(fmt::format("there is no item {}", item));
      order.push_back(static_cast<int>(item));
    }
  } else if (const auto trail = WorkingRun(game, replays.Solution());
             trail && request.order.empty()) {
    order = ItemsAlong(game, *trail);
  } else {
    order.resize(game.items().size());
    std::iota(order.begin(), order.end(), 0);
  }
  return order;
}

// Item replays that still work are kept, and new ones are sought only for what they miss.
bool SolveItems(Simulation& game, const Request& request, const Replays& replays) {
  std::vector<ItemRun> runs;
  ItemSet gathered;
  int files = 0;
  // The files are numbered from 1, and the count ends at the first number that is not there.
  while (std::filesystem::exists(replays.ItemRun(files + 1))) {
    const std::filesystem::path file = replays.ItemRun(++files);
    // With --fresh the files are still counted, so that they are removed below, but none is kept.
    const std::optional<Trail> trail = request.fresh ? std::nullopt : WorkingRun(game, file);
    // A run that adds no item to those before it is dropped, even if it still works.
    if (!trail || (trail->back().items & ~gathered).none()) continue;
    gathered |= trail->back().items;
    runs.push_back({Replays::Read(file), trail->back()});
  }
  std::vector<int> order = ItemOrder(game, request, replays);
  std::erase_if(order, [&](int item) { return gathered[item]; });
  const bool solved = std::filesystem::exists(replays.Solution());
  const Plan guide = solved ? Replays::Read(replays.Solution()) : Plan();
  const ItemRoutes routes = FindItemRoutes(game, {order, guide, request.effort, request.seed});
  runs.insert(runs.end(), routes.runs.begin(), routes.runs.end());

  // Removed only now that the search is over and the plans worth keeping are in `runs`. The runs
  // are numbered anew: if the second of three is dropped, the third becomes the second, and
  // without this its old file would stay behind.
  for (int run = 1; run <= files; ++run) std::filesystem::remove(replays.ItemRun(run));
  for (size_t i = 0; i < runs.size(); ++i) {
    const Moment& end = runs[i].end;
    gathered |= end.items;
    replays.Write(replays.ItemRun(i + 1), runs[i].plan, end.step,
                  fmt::format("Takes {} of the {} items.", end.items.count(), game.items().size()));
  }
  const int level = request.level.number;
  fmt::print("level {}: {} of {} items in {} run(s)\n", level, gathered.count(),
             game.items().size(), runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    // Runs kept from earlier files have no report.
    if (!runs[i].report.empty()) fmt::print("  run {}: {}\n", i + 1, runs[i].report);
  }
  for (const std::string& failure : routes.failures) fmt::print("  {}\n", failure);
  // Only this search's failures count; items that kept runs hold were never sought.
  return routes.failures.empty();
}

// The room that a player's timing is given: how far each press may stray, alone and all together.
struct RoomGoal {
  int reach;
  // Runs in twenty that have to clear.
  int inTwenty;
};

// A level may have more than one goal, and has to meet each. Levels 2 to 20 must clear 19 runs in
// 20 at 3 steps and 17 in 20 at 6.
std::vector<RoomGoal> RoomGoals(int level) {
  if (level == kFinalLevel) return {{3, 14}};
  if (level >= 2 && level <= 20) return {{3, 19}, {6, 17}};
  return {{3, 19}};
}

bool ServeRoom(const Request& request, const Replays& replays) {
  const int level = request.level.number;
  if (!std::filesystem::exists(replays.Solution()))
    throw FatalError(fmt::format("level {} has no replay", level));
  std::vector<RoomGoal> goals = RoomGoals(level);
  // A reach from the command line replaces all the goals but keeps the share of the first: --reach
  // 5 on level 4 asks for 19 in 20 at 5 steps.
  if (request.reach) goals = {{*request.reach, goals.front().inTwenty}};
  const Plan plan = Replays::Read(replays.Solution());
  Simulation game(request.level);
  bool enough = true;
  for (const RoomGoal& goal : goals) {
    const Room room = MeasureRoom(game, plan, goal.reach, request.runs, request.seed);
    // 190 cleared of 200 runs make 19 in 20.
    const double inTwenty = 20.0 * room.cleared / room.runs;
    // Holes count only within the reach that every level is held to.
    const bool holesCount = goal.reach <= 3 && level != kFinalLevel;
    // The small addition keeps a share that is exactly enough from failing by rounding.
    const bool met = inTwenty + 1e-9 >= goal.inTwenty && (room.holes.empty() || !holesCount);
    enough &= met;
    // The total of moves counts each press at every other step within reach: 40 presses at a reach
    // of 3 make 40 * 2 * 3 = 240.
    fmt::print(
        "level {}: ±{} steps: {} of {} runs clear, {:.1f} in 20 (needs {}); {} of {} "
        "presses' moves alone fail{}\n",
        level, goal.reach, room.cleared, room.runs, inTwenty, goal.inTwenty, room.holes.size(),
        plan.size() * 2 * goal.reach, met ? "" : "; SHORT");
    for (const std::string& hole : room.holes) fmt::print("  hole: {}\n", hole);
  }
  return enough;
}

bool Serve(Request request) {
  // Has to outlive all the work below, which is given its path as the data folder.
  const TempFolder dataFolder;
  request.level.dataDir = dataFolder.Path();
  // Comes before the replays are set up, since there is no level number to set them up for.
  if (request.marathons) {
    return WriteMarathonJourneys({dataFolder.Path(), request.replays, request.fresh,
                                  static_cast<int64_t>(kKeyBudget * request.effort), request.seed});
  }
  const Replays replays(request.replays, request.level.number);
  if (request.room) return ServeRoom(request, replays);
  if (request.key || request.items) {
    Simulation game(request.level);
    // Without a fair key route the items, the one-hand search and the check are all skipped.
    if (request.key && !SolveKey(game, request, replays)) return false;
    if (request.items && !SolveItems(game, request, replays)) return false;
  }
  if (request.oneHand) {
    Simulation game(request.level);
    const auto way = FindOneHandWay(game, replays, {request.effort, request.seed});
    const int level = request.level.number;
    if (way) fmt::print("level {}: ONE HAND takes the key; see {}\n", level, way->string());
    if (!way) fmt::print("level {}: no way with one hand found\n", level);
    // Here a find is the failure: the level can be done without separate presses.
    if (way) return false;
  }
  if (!request.check) return true;
  const std::vector<std::string> faults =
      CheckLevel(request.level, replays, {request.effort, request.seed});
  for (const std::string& fault : faults)
    fmt::print("level {}: FAULT: {}\n", request.level.number, fault);
  if (faults.empty()) fmt::print("level {}: keeps the rules\n", request.level.number);
  return faults.empty();
}

}  // namespace
}  // namespace nivalune

// The physics library times every stage of its step, which takes a quarter of a search. Nothing
// else in the game reads this clock.
extern "C" int gettimeofday(timeval* time, void*) noexcept {
  *time = {};
  // Zero means success, so callers take the zeroed time as a valid answer.
  return 0;
}

int main(int argc, char** argv) {
  bool succeeded = false;
  // Line buffering writes each line out as it ends. The _exit below does not flush stdio, so with
  // full buffering, as for a pipe, the output could be lost.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    // Skips the program's name. If anything throws, `succeeded` stays false and the exit status is
    // 1.
    succeeded = nivalune::Serve(nivalune::Parse({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    nivalune::Warn(error.what());
  }
  // A static that was made, wound back and made again would be destroyed twice.
  _exit(succeeded ? 0 : 1);
}
