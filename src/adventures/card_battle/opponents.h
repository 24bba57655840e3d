#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "adventures/match/prizes.h"
#include "core/audio/clips.h"
#include "engine/math/random.h"
#include "engine/math/vec2.h"

namespace nivalune {

// A card is its strength, 0 to 51: four suits to a rank, from clubs up to spades.
inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 3;
using Hand = std::array<int, kHandSize>;

constexpr int RankOf(int card) { return card / 4; }

// Named from the opponent's side.
enum class MatchPhase { kStart, kWinTrick, kLoseTrick, kWinMatch, kLoseMatch };

// One opponent of the card battle.
struct Opponent {
  std::string_view title;
  Track music;
  Vec2 bubblePosition;
  // Which of his cards, counted from the weakest, he likes to lay in each trick.
  std::optional<Hand> habit;
  int gold;
  PrizeTable prizes;
  // By MatchPhase.
  std::string_view lines[5][3];

  Hand PlayOrder(Hand dealt, Random& random) const;
};

// By `enemyNum`.
extern const std::array<Opponent, 3> kOpponents;

}  // namespace nivalune
