#include "playtest/run_commands.h"

#include <fmt/core.h>

#include <algorithm>

#include "playtest/commands.h"
#include "runner/lead_runner.h"

namespace nivalune {
namespace {

// Makes the presses of the `at` lines, and notices how each attempt at a level ends.
class Autopilot : public System {
 public:
  std::multimap<int, Key> presses;
  bool keyTaken = false;

  void BeforePhysicsStep() {
    Watch();
    if (!underWay_) return;
    const auto due = presses.upper_bound(runner_->StepsSinceGo());
    for (auto press = presses.begin(); press != due; ++press) {
      if (PressJumpKey(press->second)) continue;
      for (const bool down : {true, false}) engine().input.PushKey(press->second, down);
    }
    presses.erase(presses.begin(), due);
  }

  void AfterPhysics() override { Watch(); }

  void Watch() {
    const bool chained = runner_ && runner_->level != level_;
    if (underWay_ && (!runner_ || runner_->dead || runner_->gotKey || chained)) {
      keyTaken = runner_ && !runner_->dead;
      underWay_ = chained;
      // What is left was meant for this attempt, not the next.
      presses.clear();
    }
    if (LeadRunner* lead = LeadRunner::present; lead && lead != runner_ && lead->levelStarted) {
      runner_ = lead;
      underWay_ = true;
      keyTaken = false;
    }
    if (runner_) level_ = runner_->level;
  }

 private:
  Ref<LeadRunner> runner_;
  int level_ = 0;
  bool underWay_ = false;
};

void PressAt(Playtest& playtest, Arguments& arguments) {
  const double step = arguments.Number();
  if (step < 0 || step > 1e9 || step != std::floor(step)) {
    throw ScriptError("the step must be a whole number from 0");
  }
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  pilot.Watch();
  pilot.presses.emplace(static_cast<int>(step), arguments.KeyName());
}

std::string Whereabouts() {
  const LeadRunner* lead = LeadRunner::present;
  if (!lead) return "in no level";
  return fmt::format("at ({:.1f}, {:.1f}), step {}", lead->Position().x, lead->Position().y,
                     lead->StepsSinceGo());
}

}  // namespace

bool PressJumpKey(Key key) {
  bool heard = false;
  for (Runner* runner : RunnersPresent()) {
    if (std::ranges::count(runner->JumpKeys(), key)) heard = runner->doJumpRequest = true;
  }
  return heard;
}

void WaitForKey(Playtest& playtest, double realSeconds) {
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  const auto dead = [] { return LeadRunner::present && LeadRunner::present->dead; };
  playtest.RunUntil([&] { return pilot.keyTaken || dead(); }, realSeconds);
  if (std::exchange(pilot.keyTaken, false)) return;
  throw ScriptError((dead() ? "she died " : "no key yet; she is ") + Whereabouts());
}

void AddRunCommands(Playtest& playtest) {
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  playtest.game.beforePhysicsStep = [&pilot] { pilot.BeforePhysicsStep(); };
  playtest.AddCommand("at", PressAt);
}

}  // namespace nivalune
