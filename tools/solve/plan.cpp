/*
 * Turns presses into playtest script text and back, and names the files that hold them.
 * Replays::Write joins a remark, the level's opening and the PressLines; Replays::Read passes the
 * file's text through PressesIn, which keeps only the `at` lines. A plan must stay sorted by step,
 * since UpTo finds its cut by binary search.
 */
#include "solve/plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/failure.h"
#include "engine/time/clock.h"
#include "playtest/playtest.h"

namespace nivalune {
namespace {

// A replay's time limit is in real seconds, so it allows for the slowest slow motion and a title.
constexpr float kSlowestTime = 0.3f;
constexpr int kOpeningSeconds = 60;

const char* NameOf(Key key) { return key == kIchikaKey ? "Z" : key == kPartnerKey ? "X" : "Space"; }

}  // namespace

Plan UpTo(const Plan& plan, int lastStep) {
  // Presses on lastStep itself are kept: steps 10, 20 and 30 cut at 20 leave 10 and 20.
  return {plan.begin(), std::ranges::upper_bound(plan, lastStep, {}, &Press::step)};
}

std::filesystem::path ScratchReplay(int level, const std::string& kind) {
  return fmt::format("{}/attempts/{:03}-{}.txt", ProgramFolder(), level, kind);
}

std::string OpeningOf(int level) { return fmt::format("set selectedGirlID {}\nload Run\n", level); }

std::filesystem::path Replays::Named(const std::string& suffix) const {
  return folder_ / fmt::format("{:03}{}.txt", level_, suffix);
}

std::filesystem::path Replays::ItemRun(int number) const {
  return Named(number == 1 ? "-items" : fmt::format("-items{}", number));
}

// The remark must be a single line, as only its start gets the comment sign.
void Replays::Write(const std::filesystem::path& file, const Plan& plan, int steps,
                    const std::string& remark) const {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << "# " << remark << '\n' << OpeningOf(level_) << PressLines(plan, steps);
  // This one check covers a file that did not open as well as a write that failed.
  if (!out.flush()) throw FatalError("cannot write " + file.string());
}

std::string Replays::Script(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw FatalError(file.filename().string() + " is missing");
  return {std::istreambuf_iterator<char>(in), {}};
}

Plan Replays::Read(const std::filesystem::path& file) { return PressesIn(Script(file)); }

std::string PressLines(const Plan& plan, int steps) {
  std::string lines;
  for (const Press& press : plan) lines += fmt::format("at {} {}\n", press.step, NameOf(press.key));
  // Steps worth 30 seconds give about 30 / 0.3 + 60 = 160 seconds.
  const int seconds = static_cast<int>(steps * kPhysicsStep / kSlowestTime) + kOpeningSeconds;
  return lines + fmt::format("until key {}\n", seconds);
}

Plan PressesIn(const std::string& script) {
  std::istringstream lines(script);
  Plan plan;
  for (std::string line; std::getline(lines, line);) {
    Arguments words(line);
    // Blank lines are caught first, so that Word has something to read.
    if (words.AtEnd() || words.Word() != "at") continue;
    plan.push_back({static_cast<int>(words.Number()), words.KeyName()});
  }
  std::ranges::sort(plan);
  return plan;
}

}  // namespace nivalune
