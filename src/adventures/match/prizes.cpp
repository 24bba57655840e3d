/*
 * Turns a draw into a prize and hands the prize out.
 */
#include "adventures/match/prizes.h"

#include "core/control/prizes.h"

namespace nivalune {

Prize PrizeTable::PrizeFor(int draw, int gold) const {
  if (draw > lastGold) {
    // Rows must ascend by lastDraw, since the first match wins; a draw beyond them all falls back
    // to gold.
    for (const Row& row : rows) {
      if (draw <= row.lastDraw) return {.itemID = row.itemID};
    }
  }
  return {.gold = gold};
}

void PayPrize(const Prize& prize) {
  if (prize.gold > 0) return GiveGold(prize.gold);
  GiveItem(prize.itemID);
}

}  // namespace nivalune
