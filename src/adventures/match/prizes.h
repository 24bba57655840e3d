#pragma once

#include <array>

namespace nivalune {

// What a won match pays: gold, or else one item, where a life is kItemExtraLife.
struct Prize {
  int gold = 0;
  int itemID = 0;

  bool operator==(const Prize&) const = default;
};

// Prizes are drawn in per mille, from 0 to this.
inline constexpr int kHighestPrizeDraw = 999;

// A draw up to `lastGold` is gold; above it, the first row that reaches the draw counts.
struct PrizeTable {
  struct Row {
    int lastDraw = 0;
    int itemID = 0;
  };

  int lastGold;
  std::array<Row, 5> rows;

  Prize PrizeFor(int draw, int gold) const;
};

// Into the record, and into the queues that fly into the top bar later.
void PayPrize(const Prize& prize);

}  // namespace nivalune
