#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "core/tables/ids.h"

// The eight marathon courses. Any other mode number has no title, no levels and no times.

namespace nivalune {

std::string GetMarathonModeTitleText(int maraMode);
int MarathonStartLevel(int maraMode);
int MarathonFinishLevel(int maraMode);
// The level that follows `level` on that course.
int MarathonLevelAfter(int maraMode, int level);
// Which courses are open, by mode.
std::array<bool, kMaraModeCount> GetMarathonModes(const GameData& gd);

// The splits of the course's record, by level number.
const std::vector<int>& GetBestLevelTimesArrayForMode(const GameData& gd, int maraMode);
// 0 where the course has no split for the level.
int BestLevelTimeForMode(const GameData& gd, int maraMode, int level);
void SetBestLevelTimeForMode(GameData& gd, int maraMode, int level, int time);

bool IsMarathonRecord(const GameData& gd, int maraMode, int time, int livesLost);

// "Lv.7/9", with the level in gold when its girl has a gold door.
std::string GetMaraLevelNumText(int maraMode, int level);
std::string GetMaraLevelNameText(int level);

}  // namespace nivalune
