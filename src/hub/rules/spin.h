#pragma once

#include <optional>
#include <string>

#include "core/save/game_data.h"
#include "engine/math/random.h"
#include "hub/rules/refusal.h"

// What a reel allows and yields.

namespace nivalune {

// In percent.
inline constexpr int kChancePerGem = 5;
inline constexpr int kMostDoorChance = 90;
// The reel that teaches the use of gems in chapter 2.
inline constexpr int kGemLessonReel = 7;

// In per mille.
struct SpinChances {
  int door = 0;
  int girl = 0;

  bool operator==(const SpinChances&) const = default;
};

SpinChances ChancesOf(const GameData& gd, int girlID);
// The slot status that a draw from 1 to 1000 stands for.
int SpinResultOf(SpinChances chances, int draw);

// The door chance that a reel shows, in percent.
struct DoorChance {
  int base = 0;
  int extra = 0;

  int Total() const { return base + extra; }
};

DoorChance DoorChanceOf(const GameData& gd, int girlID);

// Why this reel may not be spun for gold now.
std::optional<Refusal> SpinRefusal(const GameData& gd, int girlID, int chapter, Random& random);
// Nothing else stands between the player and the gem lesson's reel, and no gem is on it yet.
bool NeedsGemLesson(const GameData& gd, int girlID, int chapter);

}  // namespace nivalune
