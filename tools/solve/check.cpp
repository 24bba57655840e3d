/*
 * Checks one level against its recorded replays and returns the faults as lines of text, none
 * meaning that it passed. Run first plays the replays on new games, then uses a Simulation that
 * can be wound back to count items and look for mishaps, free wins and traps, and at last tries a
 * marathon's entry. The later checks measure against the solution's plan and trail, so without a
 * working solution they are skipped.
 */
#include "solve/check.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/tables/ids.h"
#include "core/tables/level_data.h"
#include "engine/physics/physics.h"
#include "runner/tags.h"
#include "scenes/run/level_map.h"
#include "solve/legs.h"
#include "solve/search.h"
#include "solve/timing.h"

namespace nivalune {
namespace {

// In steps, 50 to the second: 60,000 are 20 minutes.
constexpr int kLongestRun = 60'000;
constexpr int64_t kSearchBudget = 150'000;

class Check {
 public:
  Check(const LevelChoice& level, const Replays& replays, TrapSearch search)
      : level_(level), replays_(replays), search_(search) {}

  std::vector<std::string> Run() {
    // Comes first because it fills gathered_, which CountItems reads.
    const bool solved = PlayReplays();
    bool chained = false;
    {
      Simulation game(level_);
      CountItems(game);
      const int before = MarathonLevelBefore(level_.number);
      chained = before != 0 && Exists(before);
      // The checks below need a solution that works; items are counted even without one.
      if (!solved) return faults_;
      plan_ = Replays::Read(replays_.Solution());
      trail_ = game.Record(plan_, kLongestRun);
      if (const auto mishap = FindMishapByLegs(game, plan_, ToleranceOf(level_.number))) {
        Fault("unfair: {}", mishap->description);
      }
      // Twice the solution's length with no press at all; reaching the key like that means the
      // level asks nothing of the player.
      if (game.Record({}, 2 * trail_.size()).back().fate == Fate::kKey) {
        Fault("free: with no press she {}", game.DescribeNow());
      }
      if (std::ranges::any_of(trail_, [](const Moment& moment) { return moment.runnerCount == 2; }))
        CheckSeparatePresses(game);
      LookForTraps(game);
    }
    // Outside the block, so the first simulation is gone before this makes its own.
    if (chained) EnterByMarathon();
    return faults_;
  }

 private:
  template <class... Arguments>
  void Fault(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    faults_.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
  }

  static bool Exists(int level) {
    const InGame inGame;
    return LevelExists(level);
  }

  // Each on a new game that is never wound back, so that they prove the real thing.
  bool PlayReplays() {
    const bool solved = Play(replays_.Solution(), 60);
    for (const int rate : {30, 144}) {
      if (solved) Play(replays_.Solution(), rate);
    }
    // Item runs are numbered from 1 and the first missing number ends the loop, so the numbers
    // must have no gap.
    for (int run = 1; std::filesystem::exists(replays_.ItemRun(run)); ++run) {
      Play(replays_.ItemRun(run), 60);
    }
    return solved;
  }

  bool Play(const std::filesystem::path& file, int rate) {
    try {
      const std::string script = Replays::Script(file);
      const bool usual = rate == 60;
      const ItemSet items = PlayScript(
          level_, usual ? script : fmt::format("fps {}\n{}", rate, script), usual ? 1 : rate);
      // Only the plays at 60 frames a second count towards the items.
      if (usual) gathered_ |= items;
      return true;
    } catch (const std::exception& error) {
      Fault("{} at {} frames a second: {}", file.filename().string(), rate, error.what());
      return false;
    }
  }

  void CountItems(const Simulation& game) {
    // The table leaves out the final level's one item, which no counter shows.
    const size_t listed = level_.number == kFinalLevel ? 1 : LevelData::ItemsPlaced(level_.number);
    if (game.items().size() != listed) {
      Fault("it holds {} items, and the game's table says {}", game.items().size(), listed);
    }
    for (size_t item = 0; item < game.items().size(); ++item) {
      if (!gathered_[item])
        Fault("no replay takes item {} at {}", item, Describe(game.items()[item]));
    }
  }

  // Two runners are for two hands: when both jump at every press, she must not get to the key.
  void CheckSeparatePresses(Simulation& game) {
    Plan together;
    for (const Press& press : plan_) {
      // Comparing with the last press is enough as long as the plan is in order of step: two
      // presses at step 10 and one at 25 become one Space at 10 and one at 25.
      if (together.empty() || together.back().step != press.step)
        together.push_back({press.step, Key::kSpace});
    }
    if (game.Record(together, 2 * trail_.size()).back().fate == Fate::kKey) {
      return Fault("one hand: with every press for both runners she {}", game.DescribeNow());
    }
    // Another way than the replay's may suit one hand.
    if (const auto way = FindOneHandWay(game, replays_, search_)) {
      Fault("one hand: a way with every press for both runners takes the key; {} shows it",
            way->string());
    }
  }

  void LookForTraps(Simulation& game) {
    int count = 0;
    for (const Trap& trap : FindTraps(game, plan_, trail_.size(), search_)) {
      const auto file = ScratchReplay(level_.number, fmt::format("trap{}", ++count));
      replays_.Write(file, trap.plan, trap.steps, "Leads into a trap.");
      Fault("trap: from {} she can neither reach the key nor die: {}; {} leads there",
            Describe(trap.at), trap.report, file.string());
    }
  }

  // A marathon drops her in at its own height, with no title. She has to have a second to react,
  // and a way on to where the solution is a little later.
  void EnterByMarathon() {
    constexpr int kSecond = 50;
    constexpr size_t kJoinStep = 400;
    Simulation game(level_, Simulation::Entry::kMarathon);
    const Figure start = game.now().lead();
    const std::string entry = "a marathon enters at " + Describe(start.at);
    if (physics().ColliderAt(start.Middle(), kTerrainLayers))
      return Fault("{}, inside the ground", entry);
    if (game.Record({}, kSecond).back().fate == Fate::kDead) {
      return Fault("{}, and she {}", entry, game.DescribeNow());
    }
    // The first moment on the ground from step 400 or from halfway, whichever is earlier: 300 for
    // a trail of 600, 400 for one of 2000. If none is grounded, the last moment serves, as the
    // search stops one short of the end.
    const auto join =
        std::find_if(trail_.begin() + std::min(kJoinStep, trail_.size() / 2), trail_.end() - 1,
                     [](const Moment& moment) { return moment.lead().grounded; });
    game.Seek({}, 0);
    const Goal goal{.kind = Goal::Kind::kPlace, .place = join->lead().at};
    // A fifth of the budget, 30,000, goes to joining the solution's path; only if that fails does
    // the full search for the key run.
    if (Search(game, {}, goal, {kSearchBudget / 5}).found) return;
    game.Seek({}, 0);
    const SearchResult way = Search(game, {}, {}, {kSearchBudget});
    if (!way.found) Fault("{}, with no way to the key: {}", entry, way.report);
  }

  // Held by reference, so the level and the replays must outlive the check.
  const LevelChoice& level_;
  const Replays& replays_;
  const TrapSearch search_;
  Plan plan_;
  Trail trail_;
  ItemSet gathered_;
  std::vector<std::string> faults_;
};

}  // namespace

std::optional<std::filesystem::path> FindOneHandWay(Simulation& game, const Replays& replays,
                                                    TrapSearch search) {
  game.Seek({}, 0);
  // An effort of 0.5 would allow 75,000. Finding nothing within the budget does not prove that
  // there is no such way.
  const auto budget = static_cast<int64_t>(kSearchBudget * search.effort);
  const SearchResult way =
      Search(game, {}, {}, {.budget = budget, .seed = search.seed, .oneHand = true});
  if (!way.found) return std::nullopt;
  auto file = ScratchReplay(replays.level(), "one-hand");
  replays.Write(file, way.plan, way.end.step, "Takes the key with every press for both.");
  return file;
}

std::vector<std::string> CheckLevel(const LevelChoice& level, const Replays& replays,
                                    TrapSearch search) {
  return Check(level, replays, search).Run();
}

}  // namespace nivalune
