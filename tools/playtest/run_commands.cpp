/*
 * Plays levels from scripts. `at` queues key presses by step in the Autopilot, which makes them
 * just before the physics step they are due in. `touch` runs frames until its step is near and
 * then pushes fingers itself. `replay` waits for its level to open and passes a recorded script to
 * Playtest::Run, line by line. The Autopilot also follows the lead runner and records in keyTaken
 * how an attempt ended; WaitForKey waits for that and clears it.
 */
#include "playtest/run_commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "core/game_control.h"
#include "playtest/commands.h"
#include "runner/lead_runner.h"

namespace nivalune {
namespace {

constexpr double kSecondsToNextLevel = 90;
constexpr double kSecondsToNextTouch = 200;

// Makes the presses of the `at` lines, and notices how each attempt at a level ends.
class Autopilot : public System {
 public:
  // A multimap, because one step may have several presses, such as one for each runner.
  std::multimap<int, Key> presses;
  // Set when an attempt ends with the runner present and alive. It is cleared by WaitForKey, by an
  // attempt that ends otherwise, and by the start of a run with a new runner.
  bool keyTaken = false;

  void BeforePhysicsStep() {
    Watch();
    if (!underWay_) return;
    // Takes in the current step and any before it that were missed: at step 5, presses for 3 and 5
    // are made and one for 6 stays.
    const auto due = presses.upper_bound(runner_->StepsSinceGo());
    for (auto press = presses.begin(); press != due; ++press) {
      // A jump key is set on the runners directly, which puts it in time for this very step. Other
      // keys go through the engine's input, down and up together.
      if (PressJumpKey(press->second)) continue;
      for (const bool down : {true, false}) engine().input.PushKey(press->second, down);
    }
    presses.erase(presses.begin(), due);
  }

  void AfterPhysics() override { Watch(); }

  void Watch() {
    // The same runner with a new level number has gone straight on into the next level. That ends
    // one attempt and begins another, so underWay_ stays true.
    const bool chained = runner_ && runner_->level != level_;
    if (underWay_ && (!runner_ || runner_->dead || runner_->gotKey || chained)) {
      keyTaken = runner_ && !runner_->dead;
      underWay_ = chained;
      // What is left was meant for this attempt, not the next.
      presses.clear();
    }
    // A new runner is taken up only once her level has started. Presses are not cleared here, so
    // `at` lines may be given before the start.
    if (LeadRunner* lead = LeadRunner::present; lead && lead != runner_ && lead->levelStarted) {
      runner_ = lead;
      underWay_ = true;
      keyTaken = false;
    }
    // Stored last, because the comparison at the top needs the level as it was at the previous
    // call.
    if (runner_) level_ = runner_->level;
  }

 private:
  Ref<LeadRunner> runner_;
  int level_ = 0;
  bool underWay_ = false;
};

void PressAt(Playtest& playtest, Arguments& arguments) {
  const double step = arguments.Number();
  // The upper limit keeps the step within the range of an int.
  if (step < 0 || step > 1e9 || step != std::floor(step)) {
    throw ScriptError("the step must be a whole number from 0");
  }
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  // Settles an attempt that has just ended before the new press is added; otherwise the next Watch
  // would clear this press along with the old ones.
  pilot.Watch();
  pilot.presses.emplace(static_cast<int>(step), arguments.KeyName());
}

std::string Whereabouts() {
  const LeadRunner* lead = LeadRunner::present;
  if (!lead) return "in no level";
  return fmt::format("at ({:.1f}, {:.1f}), step {}", lead->Position().x, lead->Position().y,
                     lead->StepsSinceGo());
}

// The press of an `at` line, made by fingers: Ichika's on the left half, her partner's on the
// right.
void TouchAt(Playtest& playtest, Arguments& arguments) {
  const double step = arguments.Number();
  const Key key = arguments.KeyName();
  // A touch is read at the end of its frame, so it is in time for the step after.
  const auto due = [step] {
    const LeadRunner* lead = LeadRunner::present;
    // For step 40 this holds from step 39 on. A death ends the wait early too, and is told apart
    // below.
    return lead && (lead->dead || (lead->levelStarted && lead->StepsSinceGo() >= step - 1));
  };
  // When the wait succeeds, `due` has just found a lead runner, so reading `present` on the right
  // is valid; when it fails, the right side is not evaluated.
  if (!playtest.RunUntil(due, kSecondsToNextTouch) || LeadRunner::present->dead) {
    throw ScriptError("she only got as far as being " + Whereabouts());
  }
  std::vector<float> across;
  // X leaves out the left finger and Z the right, while any other key uses both. The right one
  // also needs a second runner to be present.
  if (key != Key::kX) across.push_back(0.25f);
  if (key != Key::kZ && RunnersPresent().size() > 1) across.push_back(0.75f);
  const auto& screen = playtest.game.screen;
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
    for (int finger = 0; finger < std::ssize(across); ++finger) {
      playtest.game.input.PushTouch(finger, phase,
                                    {across[finger] * screen.width, 0.4f * screen.height});
    }
    playtest.Frame();
  }
}

// Plays the level that is about to open as its replay does, without the replay's way into it.
void FollowReplay(Playtest& playtest, Arguments& arguments) {
  const int level = static_cast<int>(arguments.Number());
  const bool byTouch = IsPhone(playtest.game.options.platform);
  std::ifstream replay(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), level));
  if (!replay) throw ScriptError("there is no such replay");
  const auto opening = [level] {
    const LeadRunner* lead = LeadRunner::present;
    return lead && lead->level == level && !lead->gotKey && !lead->dead;
  };
  if (!playtest.RunUntil(opening, kSecondsToNextLevel)) {
    throw ScriptError(fmt::format("it never opened; the scene is \"{}\", girl or level {}",
                                  playtest.game.stage.sceneName(), Gc().selectedGirlID));
  }
  for (std::string line; std::getline(replay, line);) {
    // "at 120 Z" becomes "touch 120 Z", since a phone is played by fingers.
    if (byTouch && line.starts_with("at ")) line.replace(0, 2, "touch");
    if (!line.starts_with("set ") && !line.starts_with("load ")) playtest.Run(line);
  }
}

}  // namespace

bool PressJumpKey(Key key) {
  bool heard = false;
  for (Runner* runner : RunnersPresent()) {
    // Does not stop at the first match: if two runners share the key, both jump.
    if (std::ranges::count(runner->JumpKeys(), key)) heard = runner->doJumpRequest = true;
  }
  return heard;
}

void WaitForKey(Playtest& playtest, double realSeconds) {
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  const auto dead = [] { return LeadRunner::present && LeadRunner::present->dead; };
  // A key taken before the call counts at once, without a frame being run.
  playtest.RunUntil([&] { return pilot.keyTaken || dead(); }, realSeconds);
  // Clearing the flag makes the next call wait for a new key. It is tested before the death, so a
  // key already taken wins.
  if (std::exchange(pilot.keyTaken, false)) return;
  throw ScriptError((dead() ? "she died " : "no key yet; she is ") + Whereabouts());
}

void AddRunCommands(Playtest& playtest) {
  Autopilot& pilot = playtest.game.Get<Autopilot>();
  playtest.game.beforePhysicsStep = [&pilot] { pilot.BeforePhysicsStep(); };
  playtest.AddCommand("at", PressAt);
  playtest.AddCommand("touch", TouchAt);
  playtest.AddCommand("replay", FollowReplay);
}

}  // namespace nivalune
