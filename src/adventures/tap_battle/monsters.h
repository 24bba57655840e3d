#pragma once

#include <array>
#include <string_view>

#include "adventures/match/prizes.h"
#include "core/audio/clips.h"

namespace nivalune {

enum class Beach { kDay, kDusk, kNight };

// One monster of the tap battle. Speeds are in units a second.
struct MonsterKind {
  std::string_view name;
  float hitDamage;
  float moveSpeed, attackMoveSpeed;
  // Its scale when far away, and at the end of a charge.
  float shrinkBound, growthBound;
  // One step in this many is a charge.
  int chargeOdds;
  // Seconds between steps, by the wait draw.
  std::array<float, 3> waits;
  Beach beach;
  Track music;
  std::string_view thudSound;
  int leastGold, mostGold;
  PrizeTable prizes;
  // Named from its own side.
  std::array<std::string_view, 4> startLines;
  std::array<std::string_view, 3> winLines, loseLines;

  int GoldFor(float secondsLeft) const;
};

// By `enemyNum`; the darkness is not among them.
extern const std::array<MonsterKind, 3> kMonsters;

// What a role brings to a battle.
struct Fighter {
  std::string_view title;
  float baseDamage;
  // Recorded twice, as this with 1 and with 2.
  std::string_view soundStem;
  float darknessDamage;
  // One click in this many on the darkness throws a heart.
  int lifeRangeUpper;
};

const Fighter& FighterOf(int role);

}  // namespace nivalune
