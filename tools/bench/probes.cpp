/*
 * Plays scripted stays in scenes on a MeasuredGame and returns plain lists of figures, in which
 * only the order tells one from another. VisitNamed turns a name into a Visit, Enter runs its
 * set-up and times the load, and Play repeats its script and sums up what the meter gathered. The
 * meter goes on gathering until it is cleared, so whoever reads it must clear it first.
 */
#include "bench/probes.h"

#include <fmt/core.h>
#include <malloc.h>

#include <sstream>

#include "bench/gauges.h"
#include "bench/measured_game.h"
#include "core/game_control.h"
#include "engine/platform/failure.h"

namespace nivalune {
namespace {

constexpr int kFramesToAPicture = 120;
constexpr int kFramesToAJourneyPicture = 600;
constexpr int kLaterLoads = 3;

constexpr std::string_view kFinishedSave = R"(set introShown true
                                              set gameClear true
                                              set currentLevel 99
                                              set doorUnlocked[0..99] true
                                              set reelStatus[0..98] 2
                                              set girlAccessories[1..99] 8 9 10
                                              set nGold 90000
                                              set nLives 30
                                              set selectedGirlID 12)";

// A stay in a scene: `setUp` leads into it, and `play` is run that many `rounds`.
struct Visit {
  std::string scene;
  std::string setUp{};
  std::string play = "wait 1";
  int rounds = 20;
};

const std::vector<Visit>& Visits() {
  const std::string tap = "tap 360 500\nwait 0.25";
  static const std::vector<Visit> visits{
      {"MainMenu"},
      {"Intro"},
      {"Infinity"},
      {"Zorine"},
      {"Ending"},
      {"GameOver", "", "wait 1", 5},
      {"Credits"},
      {"Achievements"},
      {"Girls", "", "wheel 360 600 -4\nwait 0.5"},
      {"Shop"},
      {"Chat", "", tap, 40},
      {"Battle", "set adventureEventLuckyNum 40", tap, 40},
      {"CardBattle", "set adventureEventLuckyNum 30", tap, 40},
      {"AdventureEvent", "set adventureEventLuckyNum 10", tap, 20},
      {"MarathonMode"},
  };
  return visits;
}

// A name that is not in the list is taken for a level's number: "12" gives the scene Run with
// selectedGirlID 12, and one round of "replay 12" and a wait of 3.
Visit VisitNamed(const std::string& name) {
  for (Visit visit : Visits()) {
    visit.setUp = fmt::format("{}\n{}", kFinishedSave, visit.setUp);
    if (visit.scene == name) return visit;
  }
  return {"Run", "set selectedGirlID " + name, fmt::format("replay {}\nwait 3", name), 1};
}

double Enter(MeasuredGame& game, const Visit& visit) {
  game.Run(visit.setUp);
  return game.Load(visit.scene);
}

// Stops early if a round ends in another scene.
Figures Play(MeasuredGame& game, const std::string& script, int rounds) {
  const std::string scene = engine().stage.sceneName();
  FrameMeter& meter = game.meter();
  // A frame is entered when the next begins, and this one belongs to the load.
  game.Run("wait 0.02");
  meter.milliseconds.clear();
  meter.drawCalls.clear();
  // The scene is checked only between rounds, so the frames of a round that leaves it still count.
  // At least one round has to run, as the maxima below need a frame to look at.
  for (int round = 0; round < rounds && engine().stage.sceneName() == scene; ++round) {
    game.Run(script);
  }
  // VmHWM is the highest mark of the whole process, so it takes in the loads before the meter was
  // cleared too.
  const double peak = Megabytes("VmHWM");
  return {Percentile(meter.milliseconds, 0.5), Percentile(meter.milliseconds, 0.99),
          std::ranges::max(meter.milliseconds), std::ranges::max(meter.drawCalls), peak};
}

}  // namespace

std::vector<std::string> VisitNames() {
  std::vector<std::string> names;
  for (const Visit& visit : Visits()) names.push_back(visit.scene);
  return names;
}

Figures ProbeVisit(const std::string& name) {
  const Visit visit = VisitNamed(name);
  MeasuredGame game(kFramesToAPicture);
  // A player comes to every other scene by way of the title.
  if (visit.scene != "MainMenu") game.Run("wait 2");
  // Has to come before the loop below, whose loads of the same scene are no longer first ones.
  const double first = Enter(game, visit);
  Figures figures = Play(game, visit.play, visit.rounds);

  Figures later, again;
  for (int i = 0; i < kLaterLoads; ++i) {
    // The way out must lead to some other scene, so Girls leaves for level 2 and the rest leave
    // for Girls.
    Enter(game, VisitNamed(visit.scene == "Girls" ? "2" : "Girls"));
    game.Run("wait 5");
    later.push_back(Enter(game, visit));
    game.Run("wait 1");
    // No other scene is loaded in between here, which makes this the immediate reload.
    again.push_back(Enter(game, visit));
  }
  // Put in front of the five from Play, which makes eight: first, later, again, median, 99th
  // percentile, longest, draw calls, peak.
  figures.insert(figures.begin(), {first, Percentile(later, 0.5), Percentile(again, 0.5)});
  return figures;
}

Figures ProbeJourney(std::string_view name) {
  const std::string path = fmt::format("{}/{}.txt", NIVALUNE_JOURNEYS, name);
  std::ostringstream script;
  // Streaming a buffer that yields no characters sets the fail bit, so an empty script is refused
  // just like one that cannot be opened.
  if (!(script << std::ifstream(path).rdbuf())) throw FatalError("cannot read " + path);
  MeasuredGame game(kFramesToAJourneyPicture);
  // With a single round the scene is checked only before the script starts, so a journey may cross
  // scenes and is still measured to its end.
  return Play(game, script.str(), 1);
}

Figures ProbeSceneChanges() {
  constexpr int kRounds = 10;
  MeasuredGame game(kFramesToAPicture);
  Figures megabytes;
  for (int round = 0; round < kRounds; ++round) {
    // Each even level is preceded by a listed scene, taken in turn: level 2 follows Visits()[1],
    // Intro, and level 30 follows Visits()[15 % 15], MainMenu.
    for (int level = 2; level <= kFinalLevel; level += 2) {
      for (const std::string& name :
           {Visits()[level / 2 % Visits().size()].scene, std::to_string(level)}) {
        Enter(game, VisitNamed(name));
        game.Run("wait 0.6");
      }
    }
    // Long enough for every other scene's textures to be dropped.
    game.Run("load MainMenu\nwait 130");
    // Otherwise the meter's own lists would grow from round to round and pass for a leak.
    game.meter().milliseconds.clear();
    game.meter().drawCalls.clear();
    // The spare memory that the game keeps comes and goes, and would hide a slow leak.
    malloc_trim(0);
    megabytes.push_back(Megabytes("VmRSS"));
  }
  return megabytes;
}

}  // namespace nivalune
