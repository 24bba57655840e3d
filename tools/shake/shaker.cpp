/*
 * Plays one whole game from a single number: the scene, save and platform are computed from it,
 * and a Random seeded with it makes the remaining choices. Play runs the save's script, enters the
 * scene, makes the inputs asked for, then goes on in LeaveScene until the scene is left. Failures
 * come out as exceptions. Because the random choices share one Random, adding, dropping or
 * reordering a draw changes what a round number replays.
 */
#include "shake/shaker.h"

#include <fmt/core.h>

#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/save/save_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "playtest/playtest.h"
#include "playtest/screen_contents.h"
#include "runner/lead_runner.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr double kSecondsToLeave = 900;
constexpr double kLongestStall = 120;
constexpr float kStrideWorthCounting = 2;
constexpr int kInputsToARest = 8;
constexpr int kRoundsToADrawnOne = 5;

// Run stands here three times and Girls twice, so they come up in 3 and 2 of every 19 rounds.
constexpr std::string_view kScenes[] = {
    "MainMenu", "Intro",  "Girls",      "Run",          "Chat",         "Shop",
    "Battle",   "Ending", "CardBattle", "MarathonMode", "Achievements", "AdventureEvent",
    "Infinity", "Zorine", "GameOver",   "Credits",      "Run",          "Girls",
    "Run"};

struct Save {
  std::string_view name;
  std::string_view script;
};

// Lines apply in order, so a later one can override an earlier: in "middle", reelStatus 20 to 24
// goes back to 0 within 0 to 59. The empty script leaves a new game as it is.
constexpr Save kSaves[] = {
    {"early", ""},
    {"old", R"(set introShown true
               set gameLevelReached 3
               set reelStatus[0..11] 2
               set reelStatus[12..98] 0
               set eventsDone[45] true
               set nGold 4000
               set nItems[13] 5)"},
    {"middle", R"(set introShown true
                  set currentLevel 99
                  set doorUnlocked[0..79] true
                  set reelStatus[0..59] 2
                  set reelStatus[20..24] 0
                  set girlAdventureTime[1..60] 100
                  set girlAdventuresDone[1..60] 25
                  set nItems[1..13] 3
                  set nGold 9000
                  set nLives 1)"},
    {"finished", R"(set introShown true
                    set gameClear true
                    set level90CutsceneShown true
                    set currentLevel 99
                    set doorUnlocked[0..99] true
                    set reelStatus[0..98] 2
                    set girlAdventureTime[1..99] 100
                    set girlAdventuresDone[1..99] 50
                    set girlFriendStatus[2..99] 2
                    set eventsDone[9] true
                    set eventsDone[45] true
                    set nItems[1..14] 1
                    set kizunaCharge 100
                    set nGold 90000
                    set nLives 30)"},
};

constexpr ScreenSize kScreens[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};

// The scenes are a prime number, so that the other choices do not fall in step with them.
static_assert(std::size(kScenes) == 19);
std::string_view SceneOf(uint64_t round) { return kScenes[round % std::size(kScenes)]; }
// Halved first, so each save gets both desktop and touch rounds: rounds 2 and 3 both use "old".
// Without that, odd rounds would meet just two of the four saves.
const Save& SaveOf(uint64_t round) { return kSaves[round / 2 % std::size(kSaves)]; }
Platform PhoneOf(uint64_t round) { return round % 3 == 0 ? Platform::kIphone : Platform::kAndroid; }
bool OnPhone(uint64_t round) { return round % 2 == 1; }

// Sets what the way into that scene would have set.
void Enter(Playtest& game, std::string_view scene, Random& random) {
  GameControl& gc = Gc();
  gc.selectedGirlID = random.Int(1, scene == "Run" ? kFinalLevel : kLastStoryLevel);
  gc.adventureEventLuckyNum = scene == "Battle"       ? random.Int(36, 49)
                              : scene == "CardBattle" ? random.Int(26, 35)
                                                      : random.Int(0, 25);
  // The load comes last, so that the scene starts with the values set above.
  game.Run(fmt::format("load {}", scene));
}

void PressAButton(Playtest& game, Random& random) {
  const std::vector<std::string> names = PressableNames();
  if (names.empty()) return game.Press(Key::kSpace);
  try {
    game.Run("click " + random.Pick(names));
  } catch (const ScriptError& error) {
    // A button may well be covered or off the screen; anything else is the game's failure.
    const std::string_view why = error.what();
    // These endings must match the click command's messages; reword one there and an ordinary miss
    // fails the round.
    if (!why.ends_with("covers it") && !why.ends_with("off the screen") &&
        !why.ends_with("no presses now")) {
      throw;
    }
  }
}

void MakeAnInput(Playtest& game, Random& random) {
  const ScreenSize screen = game.game.screen;
  const auto point = [&] {
    // x is drawn in a statement of its own because C++ leaves the order of function arguments
    // open, and a seed has to give the same point with any compiler. The drag and the wheel draw
    // their first point ahead for the same reason.
    const int x = random.Int(0, screen.width - 1);
    return fmt::format("{} {}", x, random.Int(0, screen.height - 1));
  };
  // Out of 100: 30 buttons, 30 taps, 32 keys, 4 drags, 3 wheel turns and 1 change of hours.
  const int roll = random.Int(0, 99);
  if (roll < 30) {
    PressAButton(game, random);
  } else if (roll < 60) {
    game.Run("tap " + point());
  } else if (roll < 92) {
    const auto key = static_cast<Key>(random.Int(0, static_cast<int>(Key::kCount) - 1));
    // The back key is rare, or no scene would last.
    const bool back = key == Key::kEscape || key == Key::kXboxY;
    game.Press(back && random.Int(0, 3) > 0 ? Key::kSpace : key);
  } else if (roll < 96) {
    const std::string from = point();
    game.Run(fmt::format("drag {} {} 0.1", from, point()));
  } else if (roll < 99) {
    const std::string at = point();
    game.Run(fmt::format("wheel {} {}", at, random.Int(-9, 9)));
  } else {
    game.Run(fmt::format("hours {}", random.Int(-5, 30)));
  }
  constexpr double kPauses[] = {0, 0, 0, 0.02, 0.05, 0.1, 0.3, 1.5};
  game.Wait(random.Pick(kPauses));
}

std::string Situation() {
  std::string said = fmt::format("girl or level {}", Gc().selectedGirlID);
  for (const Runner* runner : RunnersPresent()) {
    said +=
        fmt::format(", a runner at ({:.1f}, {:.1f})", runner->Position().x, runner->Position().y);
  }
  for (const std::string& name : PressableNames()) said += ", " + name;
  return said;
}

// The story run has no way out of a level but through it, which chance may never find. There it is
// enough that she is still on the move; the level tests show that she can get through.
int LeaveScene(Playtest& game, Random& random) {
  const Ref<Object> scene = game.game.stage.scene();
  const Clock& clock = game.game.clock;
  const double deadline = clock.realTime() + kSecondsToLeave;
  double lastMoved = 0;
  float lastX = 0;
  int made = 0;
  for (; scene && clock.realTime() < deadline; ++made) {
    MakeAnInput(game, random);
    // Some levels are only passed by not jumping.
    if (made % kInputsToARest == 0) game.Wait(random.Float(0, 4));
    const LeadRunner* lead = LeadRunner::present;
    // lastX changes only when a stride counts, so slow progress adds up: from 10, a move to 11.5
    // is ignored and one to 12.1 counts.
    if (lead && !lead->dead && std::abs(lead->Position().x - lastX) > kStrideWorthCounting) {
      lastX = lead->Position().x;
      lastMoved = clock.realTime();
    }
  }
  // Excuses only a story run whose lead moved within the last 120 seconds. Where no lead moved,
  // lastMoved is still 0, and the 900 seconds played are far past that limit.
  const bool stillRunning = !IsStoryRunOver(Gd()) && clock.realTime() - lastMoved < kLongestStall;
  if (scene && !stillRunning) {
    throw ScriptError(fmt::format("\"{}\" was never left; {}", scene->name, Situation()));
  }
  return made;
}

}  // namespace

std::string Round::Describe() const {
  return fmt::format("round {} ({}, {} save, {})", number_, SceneOf(number_), SaveOf(number_).name,
                     OnPhone(number_) ? "touch" : "desktop");
}

int Round::Play(int inputs) const {
  Random random(number_);
  // The folder and the device are declared before the game, so they outlive it.
  const TempFolder folder;
  CountingDevice device;
  Playtest game({.dataDir = folder.Path(),
                 .platform = OnPhone(number_) ? PhoneOf(number_) : Platform::kLinux,
                 .size = random.Pick(kScreens),
                 .seed = number_});
  // Rounds 0, 5, 10 and so on get the counting device.
  if (number_ % kRoundsToADrawnOne == 0) graphics().SetDevice(&device);
  game.Run(SaveOf(number_).script);
  Enter(game, SceneOf(number_), random);

  // Quitting only raises a flag here, so the game plays on after it.
  int made = 0;
  for (; made < inputs; ++made) MakeAnInput(game, random);

  made += LeaveScene(game, random);

  // A round can get this far and still fail: the save it leaves must load, and no sprite may have
  // been missing.
  if (!SaveFile(folder.Path()).Load()) throw ScriptError("the save does not load");
  if (!graphics().sprites().missing().empty()) throw ScriptError("a picture is missing");
  return made;
}

}  // namespace nivalune
