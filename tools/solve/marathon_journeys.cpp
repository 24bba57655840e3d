/*
 * Builds a playtest script for each ranked marathon course and writes it into the "journeys"
 * folder. A course first gathers the replays of all its levels, then takes them in order through a
 * single Simulation, so that each level is entered as the one before it was left. WayToKey tries
 * known presses before it searches, and the presses that work go into the script and on into
 * EnterNextLevel. The file is written only once every level has a way, so a failure leaves an
 * earlier journey untouched.
 */
#include "solve/marathon_journeys.h"

#include <fmt/core.h>

#include <fstream>

#include "core/rules/marathon_modes.h"
#include "engine/platform/failure.h"
#include "engine/time/clock.h"
#include "frontend/marathon/mara_manager.h"
#include "solve/search.h"

namespace nivalune {
namespace {

// Steps a plan is given to take the key after its last press: with that press at step 300, it is
// recorded up to step 2300.
constexpr int kAfterLastPress = 2'000;
// How many steps sooner or later than from its own start she may come to a level's first jump.
constexpr int kLargestShift = 100;
constexpr int kSearches = 3;

// All five courses are open, and the screen starts on the first.
std::string OpeningOfCourse(int mode) {
  std::string script = fmt::format(
      "# The {} marathon, written by `solve --marathons`.\n"
      "set eventsDone[{}] true\nset reelStatus[0..{}] {}\nload MarathonMode\n",
      GetMarathonModeTitleText(mode), kStoryRunDone, GirlSlot(MarathonFinishLevel(kMaraModeCh4)),
      kReelStatusGirl);
  // One click for each course ahead of this one, so the third in kRankedModes gets two. Nothing
  // else ends the loop, so the mode must be among them.
  for (size_t i = 0; kRankedModes[i] != mode; ++i) script += "click MarathonModeButton\n";
  return script + "click StartMarathonButton\nuntil Run 1\n";
}

// The line break matters to PressesOfLevel: without it, level 1 would also match the heading of
// level 12.
std::string HeadingOf(int level) { return fmt::format("# Level {}\n", level); }

// Steps count anew at each level, so only the stretch from this heading to its `until key` is
// parsed. An empty journey or an absent level gives an empty plan, which WayToKey passes over.
Plan PressesOfLevel(const std::string& journey, int level) {
  const size_t begin = journey.find(HeadingOf(level));
  if (begin == journey.npos) return {};
  return PressesIn(journey.substr(begin, journey.find("until key", begin) - begin));
}

Plan Shifted(Plan plan, int steps) {
  for (Press& press : plan) press.step += steps;
  // A press at step 40 shifted by -50 would fall on -10, so it is dropped.
  std::erase_if(plan, [](const Press& press) { return press.step < 1; });
  return plan;
}

// Presses that are known to be good often fit; only otherwise is there a search.
SearchResult WayToKey(Simulation& game, const Plan& before, const Plan& replay,
                      const JourneyOptions& options) {
  std::vector<Plan> candidates = {before, replay};
  for (int shift = 1; shift <= kLargestShift; ++shift) {
    // Small shifts come first: +1, -1, +2, -2 and so on.
    candidates.insert(candidates.end(), {Shifted(replay, shift), Shifted(replay, -shift)});
  }
  for (const Plan& plan : candidates) {
    if (plan.empty()) continue;
    const Moment end = game.Record(plan, plan.back().step + kAfterLastPress).back();
    if (end.fate == Fate::kKey) return {.found = true, .plan = plan, .end = end};
  }
  SearchResult way;
  for (int search = 0; search < kSearches && !way.found; ++search) {
    // Search starts from wherever the game stands, and the recordings above or the search before
    // have moved it on.
    game.Seek({}, 0);
    // From seed 1 the searches use 1, 2 and 3, each with the full budget.
    way = Search(game, {}, {}, {options.budget, options.seed + search});
  }
  return way;
}

bool WriteJourney(int mode, const JourneyOptions& options) {
  const std::string title = GetMarathonModeTitleText(mode);
  const int first = MarathonStartLevel(mode), last = MarathonFinishLevel(mode);
  const std::filesystem::path file =
      options.replays.parent_path() / fmt::format("journeys/marathon-{:02}-{:02}.txt", first, last);
  const bool keep = !options.fresh && std::filesystem::exists(file);
  const std::string before = keep ? Replays::Script(file) : "";

  std::vector<std::pair<int, Plan>> replays;
  for (int level = first; level <= last; level = MarathonLevelAfter(mode, level)) {
    const std::filesystem::path solution = Replays(options.replays, level).Solution();
    if (!std::filesystem::exists(solution)) {
      fmt::print("{}: level {} has to be solved first\n", title, level);
      return false;
    }
    replays.emplace_back(level, Replays::Read(solution));
  }

  std::string script = OpeningOfCourse(mode);
  Simulation game({.number = first, .dataDir = options.dataDir}, script);
  int steps = 0;
  for (const auto& [level, replay] : replays) {
    const Vec2 entry = game.now().lead().at;
    const SearchResult way = WayToKey(game, PressesOfLevel(before, level), replay, options);
    if (!way.found) {
      fmt::print("{}: NO WAY through level {} from {}: {}\n", title, level, Describe(entry),
                 way.report);
      return false;
    }
    const Plan plan = UpTo(way.plan, way.end.step);
    script += HeadingOf(level) + PressLines(plan, way.end.step);
    steps += way.end.step;
    if (level != last) game.EnterNextLevel(plan);
  }

  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << script << "until MarathonMode 30\n";
  if (!out.flush()) throw FatalError("cannot write " + file.string());
  fmt::print("{}: {} level(s) in {:.1f} s\n", title, replays.size(), steps * kPhysicsStep);
  return true;
}

}  // namespace

bool WriteMarathonJourneys(const JourneyOptions& options) {
  bool all = true;
  // The call stands before `&&`, so one course that fails does not keep the later ones from being
  // tried.
  for (const int mode : kRankedModes) all = WriteJourney(mode, options) && all;
  return all;
}

}  // namespace nivalune
