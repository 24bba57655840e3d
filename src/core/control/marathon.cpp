// A marathon's way from level to level, and its finish.

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/control/haul.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/rules/marathon_modes.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

using Start = RunnerLink::ChainedStart;

// Any other level takes her over at the height at which she left the last.
Start ChainedStartOf(int level) {
  static const struct {
    std::vector<int> levels;
    Start start;
  } kStarts[] = {
      {{8, 52}, {.y = -3}},
      {{11}, {.y = -4}},
      {{14}, {.y = 2}},
      {{15, 28, 29, 35, 36, 37, 46}, {.y = -1}},
      {{20, 21, 24, 25, 26, 27, 31, 34, 38, 40, 41, 47}, {.y = 6, .stopRequest = true}},
      {{22}, {.y = 1}},
      {{30}, {.y = 18, .stopRequest = true}},
      {{39}, {.x = -8.41f, .y = 25, .stopRequest = true}},
      {{44}, {.y = -2}},
      {{51}, {.x = -3.41f, .y = 6, .stopRequest = true}},
      {{53}, {.x = 76.41f, .y = 20, .stopRequest = true, .cameraHeight = 14}},
      {{54}, {.y = 39, .stopRequest = true, .cameraHeight = 33}},
  };
  for (const auto& [levels, start] : kStarts) {
    if (Contains(levels, level)) return start;
  }
  return {};
}

// Levels that this run did not time keep the old record's splits.
void LogMaraLevelTimes(GameControl& gc) {
  const int mode = gc.marathonMode;
  // The final level, whose time is kept at index 0, has no entry in the course's splits.
  for (int level = 1; level < kFinalLevel && level <= MarathonFinishLevel(mode); ++level) {
    const int time = gc.currentLevelTimes[level];
    gc.prevBestMaraLevelTimes[level] = time > 0 ? BestLevelTimeForMode(gc.gd, mode, level) : 0;
    if (time > 0) SetBestLevelTimeForMode(gc.gd, mode, level, time);
  }
}

}  // namespace

void GameControl::NextMarathonLevel() {
  RunnerLink* runner = RunnerLink::current;
  if (!runner) return;

  bool newBest = false;
  if (TopBar::current) {
    newBest = TopBar::current->FlashLevelTime();
    PlaySound(newBest ? Sound::smallWin : Sound::buttonPress);
  }
  if (BankHaul(runner->LevelHaul()) || newBest) Save();

  selectedGirlID = MarathonLevelAfter(marathonMode, selectedGirlID);
  const Start start = ChainedStartOf(selectedGirlID);
  runner->EnterChainedLevel(start);
  if (start.cameraHeight) resetSkyCamera = true;
  maraClockOn = true;
  MusicManager::instance->StartRunMusic(selectedGirlID, false);
}

void GameControl::FinishMarathon() {
  maraClockOn = false;
  maraFinishDate = Now();
  maraFinishMode = marathonMode;
  newMaraRecord = IsMarathonRecord(gd, marathonMode, currentMaraTime, maraLivesLost);
  if (newMaraRecord) {
    prevBestMaraTime = std::exchange(gd.bestMaraTimes[marathonMode], currentMaraTime);
    prevBestMaraLivesLost = std::exchange(gd.bestMaraLivesLost[marathonMode], maraLivesLost);
    prevBestMaraDate = std::exchange(gd.bestMaraDates[marathonMode], maraFinishDate);
    LogMaraLevelTimes(*this);
  }
  LogMaraClear();
}

void GameControl::ResetMarathonTimes() {
  ResetMaraClock();
  currentMaraTime = 0;
  ResetCurrentLevelTimes();
}

}  // namespace nivalune
