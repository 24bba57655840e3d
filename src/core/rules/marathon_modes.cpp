/*
 * Answers questions about a marathon course from one table, indexed by mode number. Find turns an
 * unknown mode into an empty course, which the title, level and split functions then read like any
 * other. Each row also names the GameData list that holds its splits, so reading and writing a
 * split share one path.
 */
#include "core/rules/marathon_modes.h"

#include <fmt/format.h>

#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/level_data.h"
#include "core/text/format.h"

namespace nivalune {
namespace {

// A boss fight that the half marathon and chapter 4 leave out; it is a course of its own.
constexpr int kBoxBattleLevel = 49;

// The defaults are the answer for an unknown mode: an empty title, level 0 and no splits.
struct Course {
  const char* title = "";
  int first = 0;
  int last = 0;
  bool canOpen = false;
  GameData::Ints GameData::*splits = nullptr;
};

// A row's position is its mode number, so the order must agree with the kMaraMode constants and
// with the saved records.
constexpr Course kCourses[kMaraModeCount] = {
    {"FULL", 2, kFinalLevel, false, &GameData::bestFullLevelTimes},
    {"HALF", 2, 50, true, &GameData::bestHalfLevelTimes},
    {"CH.2", 2, 9, true, &GameData::bestCH2LevelTimes},
    {"CH.3", 10, 27, true, &GameData::bestCH3LevelTimes},
    {"CH.4", 28, 54, true, &GameData::bestCH4LevelTimes},
    {"CH.5", 55, 90, false, &GameData::bestCH5LevelTimes},
    {"CH.6", 91, 99, false, &GameData::bestCH6LevelTimes},
    {"Lv.49", kBoxBattleLevel, kBoxBattleLevel, true, &GameData::bestLv49LevelTimes},
};

Course Find(int maraMode) {
  return maraMode >= 0 && maraMode < kMaraModeCount ? kCourses[maraMode] : Course{};
}

bool HasSplit(const GameData& gd, int maraMode, int level) {
  // An unknown mode yields the empty list, so this is false for every level. The setter relies on
  // that before it follows the splits pointer, which would be null.
  return level >= 0 && level < std::ssize(GetBestLevelTimesArrayForMode(gd, maraMode));
}

}  // namespace

std::string GetMarathonModeTitleText(int maraMode) { return Find(maraMode).title; }

int MarathonStartLevel(int maraMode) { return Find(maraMode).first; }

int MarathonFinishLevel(int maraMode) { return Find(maraMode).last; }

int MarathonLevelAfter(int maraMode, int level) {
  const bool skipsBoxBattle = maraMode == kMaraModeHalf || maraMode == kMaraModeCh4;
  // After 48 the half marathon goes to 50, while the full one goes to 49. The course's end is not
  // checked: "CH.2" gives 10 after 9, so callers compare with MarathonFinishLevel.
  return level + 1 == kBoxBattleLevel && skipsBoxBattle ? level + 2 : level + 1;
}

std::array<bool, kMaraModeCount> GetMarathonModes(const GameData& gd) {
  std::array<bool, kMaraModeCount> open{};
  for (int mode = 0; mode < kMaraModeCount; ++mode) {
    const Course& course = kCourses[mode];
    open[mode] = course.canOpen;
    for (int girlID = course.first; girlID <= course.last; ++girlID) {
      // One missing girl closes the course. The range is taken whole, so the half marathon needs
      // girl 49 as well, although its run skips that level.
      if (!IsGirlFound(gd, girlID)) open[mode] = false;
    }
  }
  return open;
}

const std::vector<int>& GetBestLevelTimesArrayForMode(const GameData& gd, int maraMode) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<int> kNone;
  const auto splits = Find(maraMode).splits;
  return splits ? gd.*splits : kNone;
}

int BestLevelTimeForMode(const GameData& gd, int maraMode, int level) {
  return HasSplit(gd, maraMode, level) ? GetBestLevelTimesArrayForMode(gd, maraMode)[level] : 0;
}

void SetBestLevelTimeForMode(GameData& gd, int maraMode, int level, int time) {
  if (HasSplit(gd, maraMode, level)) (gd.*Find(maraMode).splits)[level] = time;
}

bool IsMarathonRecord(const GameData& gd, int maraMode, int time, int livesLost) {
  const int best = gd.bestMaraTimes[maraMode];
  // A best time of 0 means no record yet. An equal time wins only with fewer lives lost: against
  // 90000 with 2 lost, 90000 with 1 lost is a record. The mode indexes the arrays directly, so it
  // must be a valid one.
  return best == 0 || time < best || (time == best && livesLost < gd.bestMaraLivesLost[maraMode]);
}

std::string GetMaraLevelNumText(int maraMode, int level) {
  std::string number = std::to_string(level);
  if (GirlData::HasGoldDoor(level)) number = Colored(number, kLockedDoorGoldColorHex);
  return fmt::format("Lv.{}/{}", number, MarathonFinishLevel(maraMode));
}

std::string GetMaraLevelNameText(int level) {
  return fmt::format("\"{}\"", LevelData::GetTheLevelName(level));
}

}  // namespace nivalune
